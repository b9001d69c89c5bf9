#pragma once

#include "platform/math/Vector.h"

#include <cmath>

namespace Platform {

// One accelerometer reading in the device frame: x to the right edge, y to the top edge, z out
// of the screen; in g, pointing the way gravity pulls (face up reads about (0, 0, -1)).
struct AccelerationSample {
    Vector3 acceleration;
    float deltaTime = 0.0f;  // seconds since the previous sample
    float resolution = 0.0f; // g: the step the sensor rounds its readings to; 0 when it does not
};

// No accelerometer survives 1000 g; a larger reading is a fault or junk input, and a few of
// them would overflow a window's sum.
inline constexpr float kMaxPlausibleAcceleration = 1000.0f;

// Finite and within kMaxPlausibleAcceleration on every axis.
inline bool IsPlausibleAcceleration(const Vector3& g) {
    return IsFinite(g) && std::fabs(g.x) <= kMaxPlausibleAcceleration && std::fabs(g.y) <= kMaxPlausibleAcceleration &&
           std::fabs(g.z) <= kMaxPlausibleAcceleration;
}

} // namespace Platform
