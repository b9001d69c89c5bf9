/*
 * Builds a timeline through a handle. Each call checks that the sequence can still be changed, a
 * tween is also checked for being free to add, and the SequenceState then stores the element. A
 * refused call changes nothing and still returns the handle, so chains keep working.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/SequenceState.h"

namespace Platform {

// The accessor of the base gives the state; this one keeps the derived type at hand.
Sequence::Sequence(std::weak_ptr<SequenceState> timeline) : Tween(timeline), sequence(std::move(timeline)) {}

// An expired or ended sequence is ignored silently, while one that has started logs a warning;
// both give null.
std::shared_ptr<SequenceState> Sequence::Editable() const {
    auto s = sequence.lock();
    if (!s || s->Killed() || s->Completed()) {
        return nullptr;
    }
    if (s->Started()) {
        Log::Warning("A sequence that has started cannot be changed");
        return nullptr;
    }
    return s;
}

std::shared_ptr<TweenState> Sequence::Addable(const Tween& tween) const {
    auto t = tween.Lock();
    if (!t || t->Killed() || t->Completed()) {
        Log::Warning("A tween that has ended cannot be added to a sequence");
        return nullptr;
    }
    // The last test keeps a sequence from being added to itself, which would make it own and drive
    // itself.
    if (t->Started() || t->nested || t == Lock()) {
        Log::Warning("A tween that has started, or is in a sequence already, cannot be added to a sequence");
        return nullptr;
    }
    return t;
}

// The sequence is checked first, so when it refuses, the tween is left alone and goes on running
// by itself.
void Sequence::Place(double at, const Tween& tween) {
    const auto s = Editable();
    if (!s) {
        return;
    }
    if (auto t = Addable(tween)) {
        s->Insert(at, std::move(t));
    }
}

Sequence& Sequence::Append(const Tween& tween) {
    // Locked only to read the end; Place decides whether the sequence may change.
    if (const auto s = sequence.lock()) {
        Place(s->End(), tween);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const auto s = sequence.lock()) {
        // After appending tweens of 0.5 and 1 second, the last start is 0.5, so the joined tween
        // runs beside the second one.
        Place(s->LastStart(), tween);
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Place(static_cast<double>(at), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto s = Editable()) {
        s->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto s = Editable()) {
        s->InsertCallback(s->End(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (const auto s = Editable()) {
        s->InsertCallback(static_cast<double>(at), std::move(callback));
    }
    return *this;
}

} // namespace Platform
