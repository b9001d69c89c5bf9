#pragma once

#include "display/Bubble.h"
#include "platform/math/Vector.h"
#include "sensing/AngleType.h"

// An axis-aligned box by its centre and half-extents.
struct Bounds {
    Platform::Vector3 center;
    Platform::Vector3 extents;

    // False for a point with a coordinate that is not a number.
    bool Contains(const Platform::Vector3& p) const;
};

// A tube bubble: pushed away from gravity and pulled back by a per-axis spring, stretched
// along the tube as the tilt along it shrinks. Put back to the centre when it leaves its bounds.
class BubbleSquare : public Bubble {
public:
    Platform::Vector2 antiForce{-6.0f, -6.0f};      // quadratic spring coefficients per axis
    Platform::Vector2 constAntiForce{-3.0f, -3.0f}; // linear spring coefficients per axis
    float fMax = 1.0f;
    Bounds maxBounds{{0, 0, 0}, {3, 3, 1}};
    AngleType angleType = AngleType::Horizontal;

    // How far from the rest point, along the tube (world x for Horizontal, else world y), the
    // spring balances a steady push of the given size; where the bubble comes to rest. limit
    // when the spring does not balance it before.
    float RestDistance(float push, float limit) const;

protected:
    void OnActivate() override;
    void FixedUpdate() override;
};
