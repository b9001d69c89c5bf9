#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace Platform {

// An affine 3D transform (3×3 linear part and a translation), enough for object hierarchies
// with rotation and non-uniform scale.
struct Matrix {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    static Matrix TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Matrix operator*(const Matrix& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    // The inverse; the identity when the matrix is singular (a zero scale).
    Matrix Inverse() const;
};

} // namespace Platform
