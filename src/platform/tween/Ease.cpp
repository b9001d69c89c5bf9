/*
 * Maps linear progress to eased progress for each named curve. Evaluate clamps its input, turns
 * the enum value into a family and a variant, and takes the shape from EaseIn; Out and InOut are
 * mirrored from that one curve. Bounce alone is written as its Out form and flipped to get In.
 * Nothing here keeps state.
 */
#include "platform/tween/Ease.h"

#include "platform/math/MathUtil.h"

#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1: at t = 1/d the first gives n / d² = 1, and the second
// gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "In" curve of each family; Out and InOut are derived from it.
float EaseIn(int family, float t) {
    switch (family) {
    case 0:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case 1:
        return t * t;
    case 2:
        return t * t * t;
    case 3:
        return t * t * t * t;
    case 4:
        return t * t * t * t * t;
    case 5:
        // Without the test the curve would begin at 2^-10, about 0.001, instead of 0.
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case 6:
        return 1.0f - std::sqrt(1.0f - t * t);
    case 7: {
        constexpr float c1 = 1.70158f;
        return (c1 + 1.0f) * t * t * t - c1 * t * t;
    }
    case 8:
        if (t <= 0.0f || t >= 1.0f) {
            return t;
        }
        return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Pi / 3.0f));
    default:
        return 1.0f - OutBounce(1.0f - t);
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are returned as they are, so rounding inside a curve cannot leave a tween just
    // short of its end value.
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f) {
        return t;
    }
    // Relies on the enum's order. OutCubic is 8, so index 7 gives family 2 and variant 1: at t =
    // 0.5 that is 1 - 0.5³ = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3;
    switch (index % 3) {
    case 0:
        return EaseIn(family, t);
    case 1:
        return 1.0f - EaseIn(family, 1.0f - t);
    default:
        return t < 0.5f ? EaseIn(family, 2.0f * t) / 2.0f : 1.0f - EaseIn(family, 2.0f - 2.0f * t) / 2.0f;
    }
}

} // namespace Platform
