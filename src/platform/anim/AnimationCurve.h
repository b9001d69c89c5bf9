#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Interpolate.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

// One value of a curve at a time in seconds; ease shapes the way from the previous key to it.
template <typename T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::Linear;
};

// Keyframed values over time. Before the first key it holds the first value, after the last
// key the last one.
template <typename T>
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe<T>> keys_) : keys(std::move(keys_)) {
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    bool Empty() const { return keys.empty(); }
    float Length() const { return keys.empty() ? 0.0f : keys.back().time; }

    T Evaluate(float time) const {
        if (keys.empty()) {
            return T{};
        }
        const auto next =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
        if (next == keys.begin()) {
            return keys.front().value;
        }
        if (next == keys.end()) {
            return keys.back().value;
        }
        const Keyframe<T>& from = *(next - 1);
        const float span = next->time - from.time;
        const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
        return Interpolate(from.value, next->value, Platform::Evaluate(next->ease, t));
    }

private:
    std::vector<Keyframe<T>> keys;
};

} // namespace Platform
