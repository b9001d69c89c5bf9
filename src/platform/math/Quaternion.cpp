#include "platform/math/Quaternion.h"

#include "platform/math/MathUtil.h"

#include <cmath>

namespace Platform {

namespace {

Quaternion AxisHalfAngle(const Vector3& axis, float radians) {
    const float s = std::sin(radians * 0.5f);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians * 0.5f)};
}

float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d >= 360.0f ? 0.0f : d;
}

Quaternion Normalize(const Quaternion& q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : Quaternion::Identity();
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = AxisHalfAngle({1, 0, 0}, xDeg * Deg2Rad);
    const Quaternion qy = AxisHalfAngle({0, 1, 0}, yDeg * Deg2Rad);
    const Quaternion qz = AxisHalfAngle({0, 0, 1}, zDeg * Deg2Rad);
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    return AxisHalfAngle(Normalized(axis), degrees * Deg2Rad);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 u = Normalized(from);
    const Vector3 v = Normalized(to);
    if (u.SqrMagnitude() == 0.0f || v.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const float d = Dot(u, v);
    const Vector3 c = Cross(u, v);
    if (d < -0.999999f) {
        // Nearly opposite: 1 + d has lost its precision, but the cross product still gives the
        // axis and, with atan2, the angle; a half turn about any other axis would miss by the
        // deviation (up to 0.08 degrees).
        const float sine = c.Magnitude();
        if (sine > 0.0f) {
            return AxisHalfAngle(c / sine, std::atan2(sine, d));
        }
        // Exactly opposite: any perpendicular axis gives a shortest half turn.
        Vector3 axis = Cross({1, 0, 0}, u);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Cross({0, 1, 0}, u);
        }
        return AngleAxis(180.0f, axis);
    }
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Vector3 Quaternion::EulerAngles() const {
    // Matrix entries of R = Ry(b) Rx(a) Rz(c) that the decomposition needs.
    const float r02 = 2.0f * (x * z + w * y);
    const float r12 = 2.0f * (y * z - w * x);
    const float r22 = 1.0f - 2.0f * (x * x + y * y);
    const float r10 = 2.0f * (x * y + w * z);
    const float r11 = 1.0f - 2.0f * (x * x + z * z);
    const float a = std::asin(Clamp(-r12, -1.0f, 1.0f));
    float b = 0.0f;
    float c = 0.0f;
    if (std::fabs(r12) < 0.99999f) {
        b = std::atan2(r02, r22);
        c = std::atan2(r10, r11);
    } else {
        // Gimbal lock: only b + c or b - c is defined; put it all into b.
        const float r00 = 1.0f - 2.0f * (y * y + z * z);
        const float r20 = 2.0f * (x * z - w * y);
        b = std::atan2(-r20, r00);
    }
    return {NormalizeDegrees(a * Rad2Deg), NormalizeDegrees(b * Rad2Deg), NormalizeDegrees(c * Rad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w (u × v) + 2 u × (u × v), with u the vector part.
    const Vector3 u{x, y, z};
    const Vector3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) <= tolerance;
}

} // namespace Platform
