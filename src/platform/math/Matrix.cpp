/*
 * Builds, combines, applies and inverts affine transforms that act on column vectors as m * v + t.
 * TRS scales first, then rotates, then translates. A product applies its right operand first, so a
 * parent's matrix stands to the left of its child's. Points take the translation and plain vectors
 * do not, a difference that the product and the inverse both use to work out their own
 * translation.
 */
#include "platform/math/Matrix.h"

namespace Platform {

Matrix Matrix::TRS(const Vector3& position, const Quaternion& r, const Vector3& scale) {
    Matrix out;
    const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    const float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    // This is a pure rotation only if r has unit length; nothing here normalizes it.
    const float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                             {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                             {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Scaling whole columns applies the scale before the rotation, along the object's own
            // axes.
            out.m[row][col] = rot[row][col] * s[col];
        }
    }
    out.t = position;
    return out;
}

Matrix Matrix::operator*(const Matrix& o) const {
    Matrix out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out.m[row][col] = m[row][0] * o.m[0][col] + m[row][1] * o.m[1][col] + m[row][2] * o.m[2][col];
        }
    }
    // Since m * (o.m * p + o.t) + t is wanted, the new translation is o.t moved as a point.
    out.t = MultiplyPoint(o.t);
    return out;
}

Vector3 Matrix::MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector3 Matrix::MultiplyPoint(const Vector3& p) const { return MultiplyVector(p) + t; }

Matrix Matrix::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (det == 0.0f) {
        return {};
    }
    const float inv = 1.0f / det;
    Matrix out;
    // Cofactors over the determinant, transposed, which is why row and column indices look
    // swapped.
    out.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    out.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    out.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    out.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    out.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    out.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    out.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    out.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    out.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Must follow the linear part, which it uses: p = inv(m) * q - inv(m) * t. With scale 2 and
    // t.x = 6, out.t.x becomes -3.
    out.t = -out.MultiplyVector(t);
    return out;
}

} // namespace Platform
