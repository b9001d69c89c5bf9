#pragma once

#include "platform/math/Vector.h"

namespace Platform {

// One accelerometer reading in the device frame: x to the right edge, y to the top edge, z out
// of the screen; in g, pointing the way gravity pulls (face up reads about (0, 0, -1)).
struct AccelerationSample {
    Vector3 acceleration;
    float deltaTime = 0.0f; // seconds since the previous sample
};

} // namespace Platform
