#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"

namespace Platform {
class GameObject;
class Rigidbody2D;
} // namespace Platform

// An axis-aligned box by its centre and half-extents.
struct Bounds {
    Platform::Vector3 center;
    Platform::Vector3 extents;

    // False for a point with a coordinate that is not a number.
    bool Contains(const Platform::Vector3& p) const;
};

// A tube bubble: pushed away from gravity and pulled back by a per-axis spring, stretched
// along the tube as the tilt along it shrinks. Put back to the centre when it leaves its bounds.
class BubbleSquare : public Platform::Component {
public:
    Platform::Vector2 antiForce{-6.0f, -6.0f};      // quadratic spring coefficients per axis
    Platform::Vector2 constAntiForce{-3.0f, -3.0f}; // linear spring coefficients per axis
    float fMax = 1.0f;
    Bounds maxBounds{{0, 0, 0}, {3, 3, 1}};
    AngleType angleType = AngleType::Horizontal;

    void BeforeChangePosition();
    void AfterChangePosition();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Activate();

    Platform::Rigidbody2D* body = nullptr;
    Platform::GameObject* trans = nullptr;
    const float maxSkale = 1.2f;
    Platform::Vector2 startPos;
    Platform::Vector2 localPosition;
    bool active = false;
};
