#include "platform/math/MathUtil.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(Angle, WorkedValues) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, -1}, 90.0f},  {{0, 1, 0}, {0, -1, 0}, 180.0f},
        {{1, 0, 0}, {1, 0, 0}, 0.0f},    {{0, 1, 0}, {0, -0.5f, -0.8660254f}, 120.0f},
        {{0, 0, -1}, {0, 0, 0}, 0.0f},   {{0, 0, -1}, {1e-16f, 0, 0}, 0.0f}, // below 1e-15: no direction
        {{0, 0, -1}, {0, 0, 5}, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-4f) << c.b.x << "," << c.b.y << "," << c.b.z;
    }
}

TEST(Angle, MatchesTheDoubleAcosRecipeBitForBit) {
    const Vector3 a{0.3f, -0.7f, 0.2f};
    const Vector3 b{-0.1f, 0.4f, -0.9f};
    const float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    const float c = Clamp(Dot(a, b) / d, -1.0f, 1.0f);
    const float expected = static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
    EXPECT_EQ(Angle(a, b), expected);
}

TEST(Angle, TwoDimensional) {
    EXPECT_FLOAT_EQ(Angle(Vector2{0, 1}, Vector2{1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Angle(Vector2{0, 1}, Vector2{-1, -1}), 135.0f);
    EXPECT_EQ(Angle(Vector2{0, 1}, Vector2{0, 0}), 0.0f);
}

TEST(Scalars, SignClampLerpAndLengthClamp) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-2.0f), -1.0f);
    EXPECT_EQ(Clamp(5.0f, -1.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(-5.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    const Vector2 clamped = ClampMagnitude({3, 4}, 1.0f);
    EXPECT_NEAR(clamped.x, 0.6f, 1e-6f);
    EXPECT_NEAR(clamped.y, 0.8f, 1e-6f);
    EXPECT_EQ(ClampMagnitude({0.3f, 0.4f}, 1.0f), (Vector2{0.3f, 0.4f}));
}

TEST(Euler, ElementaryRotationsFollowTheDeviceConvention) {
    // About x: (x, y cos - z sin, y sin + z cos); about y: (x cos + z sin, y, -x sin + z cos);
    // about z: (x cos - y sin, x sin + y cos, z).
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
}

TEST(Euler, ZActsFirstThenXThenY) {
    // Ry(90) · Rx(90) · Rz(90) applied to x: Rz takes x to y, Rx takes y to z, Ry takes z to x.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3{1, 0, 0}, {1, 0, 0});
    // The same angles in another order would not fix x: Rx first takes x to x, Ry to -z.
    const Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
    EXPECT_TRUE(Approximately(Quaternion::Euler(20, 30, 10), composed));
}

TEST(Euler, RoundTripsThroughEulerAngles) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 0, 180}, {350, 45, 270}, {0, 0, 0}, {80, 200, 15}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Approximately(Quaternion::Euler(q.EulerAngles()), q, 1e-4f)) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
    ExpectNear(Quaternion::Euler(0, 0, -90).EulerAngles(), {0, 0, 270}, 1e-3f);
}

TEST(Rotations, AngleAxisAndFromTo) {
    ExpectNear(Quaternion::AngleAxis(90, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 1, 0});
    const Vector3 from{0.2f, -0.5f, -0.8f};
    ExpectNear(Quaternion::FromToRotation(from, {0, 0, -1}) * Normalized(from), {0, 0, -1});
    EXPECT_TRUE(Approximately(Quaternion::FromToRotation({0, 0, -2}, {0, 0, -1}), Quaternion::Identity()));
    // Opposite directions: some half turn.
    ExpectNear(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3{0, 0, 1}, {0, 0, -1});
    // Nearly opposite (0.05 degrees off): still carried exactly onto the target.
    ExpectNear(Quaternion::FromToRotation({8.7e-4f, 0, 1}, {0, 0, -1}) * Vector3{8.7e-4f, 0, 1}, {0, 0, -1}, 1e-6f);
    ExpectNear(Quaternion::FromToRotation({0, -8.7e-4f, 1}, {0, 0, -1}) * Vector3{0, -8.7e-4f, 1}, {0, 0, -1}, 1e-6f);
    EXPECT_TRUE(Approximately(Quaternion::FromToRotation({0, 0, 0}, {0, 0, -1}), Quaternion::Identity()));
}

TEST(Matrix, InverseUndoesTranslationRotationAndScale) {
    const Matrix m = Matrix::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 1});
    const Vector3 p{0.3f, -4, 7};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f);
}
