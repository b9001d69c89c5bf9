#pragma once

#include "platform/tween/TweenState.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// A timeline of tweens and callbacks, each placed at a start time. Loops restart it.
class SequenceState : public TweenState {
public:
    SequenceState() { ease = Ease::Linear; }

    // Places a tween at `start` seconds; the sequence drives it from then on.
    void Insert(double start, std::shared_ptr<TweenState> tween);
    void InsertCallback(double start, std::function<void()> callback);
    // Extends the timeline by an empty interval.
    void AppendInterval(float seconds);
    // Where Append puts the next element, and where Join puts one.
    double End() const { return static_cast<double>(duration); }
    double LastStart() const { return lastStart; }

    int KillTarget(const TweenTarget& which, bool complete) override;
    bool HasTarget(const TweenTarget& which) const override;

protected:
    void Render(int loop, float cycleTime) override;
    void OnRewind() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Place(Item item);
    void RenderCycle(double time);
    void RestartItems();

    std::vector<Item> items; // by start time; equal starts keep the order of adding
    double lastStart = 0.0;
    int renderedLoop = -1;
};

} // namespace Platform
