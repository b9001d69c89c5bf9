/*
 * Checks Evaluate, which maps a curve and a progress value to an eased value. The first two tests
 * walk the curves by number and so depend on enumerator order: from InSine on they come in groups
 * of three, in, out and in-out. The other two pin single values and the overshoot of the Back and
 * Elastic curves.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Upper bound of both loops by number; a curve added after it would go untested.
constexpr Ease LastEase = Ease::InOutBounce;

Ease EaseAt(int i) { return static_cast<Ease>(i); }

} // namespace

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i <= static_cast<int>(LastEase); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Evaluate(EaseAt(i), 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(EaseAt(i), 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f); // progress is clamped
        EXPECT_FLOAT_EQ(Evaluate(EaseAt(i), 1.5f), 1.0f);
    }
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(LastEase); i += 3) {
        const Ease in = EaseAt(i);
        const Ease out = EaseAt(i + 1);
        const Ease inOut = EaseAt(i + 2);
        SCOPED_TRACE(i);
        for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
            // For the quadratic curve at 0.25: in(0.75) is 0.5625, so out(0.25) has to be 0.4375.
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f);
            EXPECT_NEAR(Evaluate(inOut, t), 1.0f - Evaluate(inOut, 1.0f - t), 1e-5f);
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InSine, 1.0f / 3.0f, 0.1339746f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    float highest = 0.0f;
    // The peak is searched in steps of 0.01, so the test does not depend on where it lies.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutElastic, static_cast<float>(i) / 100.0f));
    }
    EXPECT_GT(highest, 1.1f);
}
