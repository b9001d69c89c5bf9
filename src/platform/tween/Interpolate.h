#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Color.h"

namespace Platform {

// Unclamped interpolation, so that overshooting eases (Back, Elastic) pass the end values.
constexpr float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
constexpr Color Interpolate(const Color& a, const Color& b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

} // namespace Platform
