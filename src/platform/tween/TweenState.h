#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

#include <functional>

namespace Platform {

// The state behind a Tween handle: timing, loops, target and completion. Owned by the
// TweenModule while it runs on its own, or by the sequence it was added to.
class TweenState {
public:
    // Time comparisons allow for the rounding of summed float frame durations.
    static constexpr double TimeEpsilon = 1e-5;

    TweenState() = default;
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    float duration = 0.0f; // one cycle, seconds
    float delay = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    TimeMode timeMode = TimeMode::Game;
    TweenTarget target;
    std::function<void()> onComplete;
    bool paused = false;
    bool nested = false; // added to a sequence, which drives it from then on
    long createdFrame = 0;

    bool Killed() const { return killed; }
    bool Completed() const { return completed; }
    bool Started() const { return started; }
    bool IsPlaying() const { return !killed && !completed && !paused; }
    // Delay plus every cycle; a very large number for endless loops.
    double FullDuration() const;
    // Seconds played after the delay, with or without the loops before the current one.
    float Elapsed(bool includeLoops) const;

    // Moves to `time` seconds after the start (delay included), applying the values and
    // running what lies on the way; reaching the end completes the tween.
    void GoTo(double time);
    void Advance(double seconds) { GoTo(position + seconds); }
    // Jumps to the end, applies the end values and runs the completion step.
    void Finish();
    void Kill(bool complete);
    // Back to the start values, ready to play again (a restarting parent sequence).
    void Rewind();
    // Kills this tween, and nested ones, that act on target; returns how many.
    virtual int KillTarget(const TweenTarget& which, bool complete);
    virtual bool HasTarget(const TweenTarget& which) const;

protected:
    // Whether the tween may still act: not finished, and its target still exists.
    bool Live();
    // Called once, when the delay is over: capture start values.
    virtual void OnStart() {}
    // Applies cycle `loop` at `cycleTime` seconds (0 to duration) into it.
    virtual void Render(int loop, float cycleTime) = 0;
    virtual void OnRewind() {}

private:
    void EnsureStarted();
    int CurrentLoop() const;

    double position = 0.0; // seconds since the start, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
};

} // namespace Platform
