#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"

namespace Platform {

// A 2D affine transform in the HTML canvas layout: x' = a·x + c·y + e, y' = b·x + d·y + f.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static constexpr Affine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The x-y part of a 3D transform (what an object's matrix does to its own plane).
    static constexpr Affine FromMatrix(const Matrix& m) {
        return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y};
    }

    // This transform after o: (A * B)(p) = A(B(p)).
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    constexpr bool operator==(const Affine&) const = default;
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; the identity when the transform is singular.
    constexpr Affine Inverse() const {
        const float det = Determinant();
        if (det == 0.0f) {
            return {};
        }
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * f - d * e) * inv, (b * e - a * f) * inv};
    }
};

} // namespace Platform
