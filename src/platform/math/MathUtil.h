#pragma once

#include "platform/math/Vector.h"

namespace Platform {

// Single-precision conversion factors; readings are compared against values computed with them.
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Interpolates with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

// Scales v down to length maxLength when it is longer; shorter vectors are returned unchanged.
Vector2 ClampMagnitude(Vector2 v, float maxLength);

// Unsigned angle between two vectors in degrees, 0 to 180. Returns 0 when either vector is too
// short to have a direction (sqrt(|a|²·|b|²) below 1e-15). acos runs in double on the float
// cosine and is narrowed before the conversion to degrees, so results match to the last bit.
float Angle(const Vector3& a, const Vector3& b);
float Angle(Vector2 a, Vector2 b);

} // namespace Platform
