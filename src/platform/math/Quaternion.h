#pragma once

#include "platform/math/Vector.h"

namespace Platform {

// A unit quaternion that rotates vectors as v' = q v q*.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }

    // Rotation by Euler angles in degrees: first z about z, then x about x, then y about y,
    // that is Ry(y) · Rx(x) · Rz(z).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // degrees about a unit axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Shortest-arc rotation carrying the direction of from onto the direction of to. Identity
    // when they coincide or either is zero; a half turn about a perpendicular axis when they
    // are opposite.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // The Euler angles (x, y, z) in degrees, each in [0, 360), that Euler() turns back into this
    // rotation.
    Vector3 EulerAngles() const;

    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion&) const = default;
};

// Element-wise closeness, treating q and -q as the same rotation.
bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);

} // namespace Platform
