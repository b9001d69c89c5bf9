#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
} // namespace Platform

namespace Kalvimo::Scripts::Effects {

// Cuts a tube bubble's reflection off where the bubble passes the ends of its tube: tells the
// bubble's material which fraction of its extent, from its lower (left) end, lies below the
// top edge ("_Top") and below the bottom edge ("_Bottom").
class BubbleReflection : public Platform::Component {
public:
    static const int TopPropId;
    static const int BottomPropId;

    Platform::GameObject* topEdge = nullptr;
    Platform::GameObject* bottomEdge = nullptr;
    bool vertical = false;
    // The reflection drawn over the bubble, whose material gets the fractions; the bubble's own
    // renderer when unset. Measured is always the bubble's own.
    Platform::SpriteRenderer* reflection = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    Platform::SpriteRenderer* spriteRenderer = nullptr;
    Platform::GameObject* transformCache = nullptr;
    Platform::Vector3 position;
    Platform::Vector3 size;
    Platform::Vector3 scale;
};

} // namespace Kalvimo::Scripts::Effects
