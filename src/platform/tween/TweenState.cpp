/*
 * Keeps a tween's clock and decides when it starts, which loop it is in and when it ends. GoTo is
 * the way forward: it waits out the delay, starts the tween once, then either renders the current
 * cycle or hands over to Finish. Live is tested again after each step that may run outside code,
 * since that code can kill the tween. Subclasses supply only the values, through OnStart, Render
 * and OnRewind.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Large but finite, so that it can still be used in sums and clamps.
constexpr double Endless = 1e12;

} // namespace

double TweenState::FullDuration() const {
    if (loops < 0) {
        return Endless;
    }
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

float TweenState::Elapsed(bool includeLoops) const {
    const double played = std::clamp(position - static_cast<double>(delay), 0.0, FullDuration());
    if (includeLoops || duration <= 0.0f) {
        return static_cast<float>(played);
    }
    // An endless tween that was made to complete stands on a cycle boundary, where CurrentLoop
    // names the next cycle and the result would be 0.
    if (completed) {
        return duration;
    }
    return static_cast<float>(played - static_cast<double>(duration) * CurrentLoop());
}

bool TweenState::Live() {
    if (killed || completed) {
        return false;
    }
    if (!target.Alive()) {
        killed = true; // its target is gone: stop without touching it
        return false;
    }
    return true;
}

void TweenState::EnsureStarted() {
    if (!started) {
        // Set first, so that a call coming back in from OnStart does not start it again.
        started = true;
        OnStart();
    }
}

int TweenState::CurrentLoop() const {
    if (duration <= 0.0f) {
        return 0;
    }
    const double played = std::max(0.0, position - static_cast<double>(delay));
    // With a cycle of 0.5, 0.999995 seconds played already counts as loop 2, not as the last
    // moment of loop 1.
    const int loop = static_cast<int>(std::floor((played + TimeEpsilon) / static_cast<double>(duration)));
    return loops < 0 ? loop : std::min(loop, loops - 1);
}

void TweenState::GoTo(double time) {
    if (!Live()) {
        return;
    }
    position = std::max(0.0, time);
    if (position + TimeEpsilon < static_cast<double>(delay)) {
        return;
    }
    EnsureStarted();
    if (!Live()) {
        return;
    }
    // With a delay of 0.5, a cycle of 2 and 3 loops, GoTo(5) has played 4.5 seconds: loop 2, 0.5
    // seconds in.
    const double played = position - static_cast<double>(delay);
    if (loops >= 0 && played + TimeEpsilon >= static_cast<double>(duration) * loops) {
        Finish();
        return;
    }
    const int loop = CurrentLoop();
    // The tolerance in CurrentLoop can name a loop slightly early, which would make this time
    // negative.
    const double cycleTime = std::max(0.0, played - static_cast<double>(duration) * loop);
    Render(loop, static_cast<float>(std::min(cycleTime, static_cast<double>(duration))));
}

void TweenState::Finish() {
    if (!Live()) {
        return;
    }
    // A tween completed during its delay has no start values yet, and Render may need them.
    EnsureStarted();
    if (!Live()) {
        return;
    }
    // Endless loops end with the cycle they are in.
    const int last = loops < 0 ? CurrentLoop() : std::max(loops, 1) - 1;
    Render(last, duration);
    if (!Live()) {
        return; // a callback on the way finished or killed it already
    }
    // Set after Render, because a sequence checks Live between its items and would stop at the
    // first one. Set before onComplete, so that the callback finds the tween ended and cannot
    // finish it twice.
    completed = true;
    position = static_cast<double>(delay) + static_cast<double>(duration) * (last + 1);
    if (onComplete) {
        onComplete();
    }
}

void TweenState::Kill(bool complete) {
    // Finish must come first, as it does nothing once killed is set.
    if (complete) {
        Finish();
    }
    killed = true;
}

void TweenState::Rewind() {
    if (killed) {
        return;
    }
    position = 0.0;
    completed = false;
    // The started flag stays set, so the next run keeps the start values captured the first time.
    // A tween that never started has nothing to put back.
    if (started) {
        OnRewind();
    }
}

int TweenState::KillTarget(const TweenTarget& which, bool complete) {
    // A target with a null id matches nothing, and a tween that has already ended is not counted.
    if (killed || completed || which.Id() == nullptr || !(target == which)) {
        return 0;
    }
    Kill(complete);
    return 1;
}

bool TweenState::HasTarget(const TweenTarget& which) const {
    return !killed && !completed && which.Id() != nullptr && target == which;
}

} // namespace Platform
