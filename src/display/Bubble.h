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
    // The distance, up to limit, at which a spring's pull that grows with the distance balances
    // push; limit when it never does before.
    template <typename Pull>
    static float Balance(Pull pull, float push, float limit) {
        if (!(pull(limit) > push)) {
            return limit;
        }
        float lo = 0.0f, hi = limit;
        for (int i = 0; i < 40; ++i) {
            const float mid = (lo + hi) / 2;
            (pull(mid) < push ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }

    Platform::Rigidbody2D* body = nullptr;
    const float maxSkale = 1.2f;
    Platform::Vector2 startPos;
    Platform::Vector2 localPosition;
    bool active = false;

private:
    void Activate();
};
