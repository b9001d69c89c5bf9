#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

#include <functional>
#include <memory>

namespace Platform {

class TweenState;

// A handle to a running tween. It tests empty once the tween has completed or been killed;
// every call on an empty handle does nothing. Settings apply when made before the tween starts
// (the frame after it was created), and chain: `tween.SetEase(Ease::OutBack).SetDelay(0.1f)`.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state_) : state(std::move(state_)) {}

    explicit operator bool() const { return IsActive(); }
    // Neither completed nor killed.
    bool IsActive() const;
    // Active and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    // Seconds played after the delay: with loops, every cycle so far; without, the current one.
    float Elapsed(bool includeLoops = true) const;
    // One cycle, or all of them with the delay (very large for endless loops).
    float Duration(bool includeLoops = true) const;

    // Stops the tween. With complete, it first jumps to its end values and runs its completion
    // step (for a sequence: every callback not yet run, then its own completion).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats endlessly.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTimeMode(TimeMode mode);
    // The tween stops silently once target is destroyed, and Kill(target) stops it.
    Tween& SetTarget(TweenTarget target);
    Tween& OnComplete(std::function<void()> callback);

    bool operator==(const Tween& o) const { return Lock() == o.Lock(); }

protected:
    std::shared_ptr<TweenState> Lock() const { return state.lock(); }

private:
    friend class Sequence;
    friend class TweenModule;

    // Applies change to the tween, if it still exists; returns this handle for chaining.
    template <typename F>
    Tween& Edit(F&& change) {
        if (const auto s = Lock()) {
            change(*s);
        }
        return *this;
    }

    std::weak_ptr<TweenState> state;
};

} // namespace Platform
