#pragma once

#include "platform/tween/Interpolate.h"
#include "platform/tween/TweenState.h"

#include <functional>
#include <utility>

namespace Platform {

// Tweens one value from wherever it is when the tween starts (after its delay) to an end value.
template <typename T>
class ValueTween : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter_, Setter setter_, T end_)
        : getter(std::move(getter_)), setter(std::move(setter_)), end(std::move(end_)) {}

protected:
    void OnStart() override { start = getter(); }
    void Render(int loop, float cycleTime) override {
        float progress = duration > 0.0f ? cycleTime / duration : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) {
            progress = 1.0f - progress;
        }
        setter(Interpolate(start, end, Evaluate(ease, progress)));
    }
    void OnRewind() override { setter(start); }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
};

// A tween that only waits: a delayed call is one with its callback as the completion step.
class WaitTween : public TweenState {
protected:
    void Render(int, float) override {}
};

} // namespace Platform
