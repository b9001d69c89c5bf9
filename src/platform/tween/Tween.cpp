/*
 * Forwards each call on a handle to the shared state behind it. The handle holds only a weak
 * reference, so queries return false or zero and changes do nothing once the state is gone.
 * Setters go through Edit and return the handle for chaining.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace Platform {

bool Tween::IsActive() const {
    const auto s = Lock();
    return s && !s->Killed() && !s->Completed();
}

bool Tween::IsPlaying() const {
    const auto s = Lock();
    return s && s->IsPlaying();
}

float Tween::Elapsed(bool includeLoops) const {
    const auto s = Lock();
    return s ? s->Elapsed(includeLoops) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    const auto s = Lock();
    if (!s) {
        return 0.0f;
    }
    // With a delay of 0.5, a cycle of 2 and 3 loops this gives 6.5 with loops and 2 without.
    return includeLoops ? static_cast<float>(s->FullDuration()) : s->duration;
}

void Tween::Kill(bool complete) {
    if (const auto s = Lock()) {
        s->Kill(complete);
    }
}

void Tween::Pause() {
    // TweenModule::Update passes over paused tweens, so the position stands still. GoTo does not
    // look at the flag: a tween inside a sequence follows the sequence's pause.
    Edit([](TweenState& t) { t.paused = true; });
}

void Tween::Play() {
    Edit([](TweenState& t) { t.paused = false; });
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](TweenState& t) { t.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([&](TweenState& t) { t.delay = seconds > 0.0f ? seconds : 0.0f; });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Edit([&](TweenState& t) {
        // Zero loops becomes one, and every negative count becomes -1.
        t.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t.loopType = type;
    });
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    return Edit([&](TweenState& t) { t.timeMode = mode; });
}

Tween& Tween::SetTarget(TweenTarget target) {
    return Edit([&](TweenState& t) { t.target = std::move(target); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Edit([&](TweenState& t) { t.onComplete = std::move(callback); });
}

} // namespace Platform
