/*
 * Shortens vectors to a maximum length and measures the angle between two of them, with 2D and 3D
 * sharing one helper that needs only a dot product and squared lengths.
 */
#include "platform/math/MathUtil.h"

#include <cmath>

namespace Platform {

namespace {

float AngleFromDot(float dot, float sqrMagnitudeProduct) {
    const float d = std::sqrt(sqrMagnitudeProduct);
    if (d < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const float c = Clamp(dot / d, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(c))) * Rad2Deg;
}

} // namespace

Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(sqr));
    }
    return v;
}

float Angle(const Vector3& a, const Vector3& b) { return AngleFromDot(Dot(a, b), a.SqrMagnitude() * b.SqrMagnitude()); }

float Angle(Vector2 a, Vector2 b) { return AngleFromDot(Dot(a, b), a.SqrMagnitude() * b.SqrMagnitude()); }

} // namespace Platform
