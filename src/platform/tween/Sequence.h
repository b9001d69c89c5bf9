#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace Platform {

class SequenceState;

// A handle to a timeline of tweens and callbacks. Build it in the frame it is made, before it
// starts; a tween added to it must be fully set up, unstarted and in no other sequence. The
// sequence then drives it: its ease, delay and loops apply inside the timeline. Loops of a
// sequence always restart it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceState> timeline);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the element added last by Append, Join or Insert.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    std::shared_ptr<SequenceState> Editable() const;
    std::shared_ptr<TweenState> Addable(const Tween& tween) const;
    void Place(double at, const Tween& tween);

    std::weak_ptr<SequenceState> sequence;
};

} // namespace Platform
