#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <functional>

namespace Platform {
class Camera;
class GameObject;
} // namespace Platform

// Keeps an interface object over a rectangle of the world: worldSize() world units centred on
// target, as the main camera shows it. The object's parent is an interface rectangle; the object
// shows only while target is active, so it follows the layout that target belongs to.
class WorldRectFollower : public Platform::Component {
public:
    // Scene configuration.
    Platform::GameObject* target = nullptr;
    std::function<Platform::Vector2()> worldSize;
    // The size bounds in the interface's units, kept about the centre: a touch target that a
    // small screen would shrink below a finger's size, a graph that a large one would stretch.
    Platform::Vector2 minSize;
    Platform::Vector2 maxSize{1e9f, 1e9f};
    // The interface object that follows; a child of this component's object, which stays active.
    Platform::GameObject* follower = nullptr;

protected:
    void LateUpdate() override;

private:
    // The main camera, looked for again only once the hierarchy changed (which a camera's
    // destruction does too).
    const Platform::Camera* MainCamera();

    const Platform::Camera* foundCamera = nullptr;
    long cameraAt = -1; // the engine's HierarchyChanges() when found
};
