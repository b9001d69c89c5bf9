/*
 * Defines small 2D and 3D value types and the arithmetic that the matrix, quaternion and angle
 * code builds on. Compound assignments go through the binary operators, so each operation has a
 * single formula per type. Functions that need a square root or a finiteness test are not
 * constexpr, unlike the plain arithmetic.
 */
#pragma once

#include <cmath>

namespace Platform {

// A 2-vector of single-precision floats: world coordinates, screen points, sizes.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero s is not caught and gives infinities or NaN, so test a length before dividing by it,
    // as Normalized does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact comparison: 0 equals -0, and a vector holding a NaN does not even equal itself.
    constexpr bool operator==(const Vector2&) const = default;

    // Saves the root when lengths are only compared, as in ClampMagnitude. Components beyond about
    // 1.8e19 overflow to infinity here.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

// A 3-vector of single-precision floats: positions, scales, gravity in g.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so that a 2D value does not turn into a 3D one unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

// Equals |a| |b| times the cosine of the angle between them: 0 when perpendicular, negative beyond
// 90 degrees.
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, as swapping a and b flips the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1).
// Parallel or opposite inputs give zero.
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component-wise product, as used for scales.
constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// The vector scaled to length 1, or zero when it is too short to have a direction.
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(Vector2 v);

bool IsFinite(Vector2 v);
bool IsFinite(const Vector3& v);

} // namespace Platform
