#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <functional>

namespace Platform {
class GameObject;
}

// Keeps an interface object over a rectangle of the world: worldSize() world units centred on
// target, as the main camera shows it. The object's parent is an interface rectangle; the object
// shows only while target is active, so it follows the layout that target belongs to.
class WorldRectFollower : public Platform::Component {
public:
    // Scene configuration.
    Platform::GameObject* target = nullptr;
    std::function<Platform::Vector2()> worldSize;
    // The interface object that follows; a child of this component's object, which stays active.
    Platform::GameObject* follower = nullptr;

protected:
    void LateUpdate() override;
};
