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
    return includeLoops ? static_cast<float>(s->FullDuration()) : s->duration;
}

void Tween::Kill(bool complete) {
    if (const auto s = Lock()) {
        s->Kill(complete);
    }
}

void Tween::Pause() {
    if (const auto s = Lock()) {
        s->paused = true;
    }
}

void Tween::Play() {
    if (const auto s = Lock()) {
        s->paused = false;
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto s = Lock()) {
        s->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto s = Lock()) {
        s->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (const auto s = Lock()) {
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    if (const auto s = Lock()) {
        s->timeMode = mode;
    }
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (const auto s = Lock()) {
        s->target = std::move(target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto s = Lock()) {
        s->onComplete = std::move(callback);
    }
    return *this;
}

} // namespace Platform
