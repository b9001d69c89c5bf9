#include "sensing/SensorCorrection.h"

#include <algorithm>

using Platform::Vector3;

Vector3 SensorCorrection::Apply(const Vector3& raw) const {
    const Vector3 g = raw - error.offset;
    const float length = g.Magnitude();
    // The cosine of the tilt from lying face up, 0 from standing upright to face down.
    const float flatness = length > 0.0f ? std::max(0.0f, -g.z / length) : 0.0f;
    return rotation * (g - error.faceUpTilt * flatness);
}
