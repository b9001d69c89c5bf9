#pragma once

namespace Platform {

// The standard easing curves: Linear, then one family per line in the order In, Out, InOut.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// What tweens use unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace Platform
