/*
 * Normalizes vectors and tests them for finite components.
 */
#include "platform/math/Vector.h"

namespace Platform {

namespace {
// Lengths up to and including this give the zero vector; a NaN length fails the comparison and
// gives zero as well.
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector3 Normalized(const Vector3& v) {
    const float length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : Vector3{};
}

Vector2 Normalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : Vector2{};
}

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace Platform
