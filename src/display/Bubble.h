#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class Rigidbody2D;
}

// What the round and the tube bubbles share: their body, their rest point at the vial's
// origin, the half-second wait before forces start, and keeping their place in the vial
// while the board moves.
class Bubble : public Platform::Component {
public:
    void BeforeChangePosition();
    void AfterChangePosition();

protected:
    void Awake() override;
    // Called once forces may start, before the board's notifications are followed.
    virtual void OnActivate() = 0;
    // Puts the bubble back on its rest point after it escaped.
    void ResetToCentre();
    // From the rest point to the bubble, in world units.
    Platform::Vector2 Offset() const;
    void FollowParent();

    Platform::Rigidbody2D* body = nullptr;
    const float maxSkale = 1.2f;
    Platform::Vector2 startPos;
    Platform::Vector2 localPosition;
    bool active = false;

private:
    void Activate();
};
