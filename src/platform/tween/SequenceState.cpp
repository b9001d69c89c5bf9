/*
 * Plays a sorted list of tweens and callbacks against one clock. The base class works out the loop
 * and the time within it and calls Render, which moves each item already reached to its own local
 * time. When the loop number changes, the old cycle is played out and the items are rewound before
 * the new one begins.
 */
#include "platform/tween/SequenceState.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

void SequenceState::Insert(double start, std::shared_ptr<TweenState> tween) {
    // Endless loops would give the item a length of 1e12 seconds and push the end of the timeline
    // out of reach.
    if (tween->loops < 0) {
        Log::Warning("A tween with endless loops cannot be part of a sequence; it plays once");
        tween->loops = 1;
    }
    // Read before the tween is moved into the item. Its delay and loops count here, so they must
    // be set before it is added.
    const double end = start + tween->FullDuration();
    tween->nested = true;
    Place(Item{start, std::move(tween), nullptr});
    lastStart = start;
    duration = std::max(duration, static_cast<float>(end));
}

// Leaves lastStart alone, so a Join after a callback still lines up with the last tween.
void SequenceState::InsertCallback(double start, std::function<void()> callback) {
    Place(Item{start, nullptr, std::move(callback)});
    duration = std::max(duration, static_cast<float>(start));
}

void SequenceState::AppendInterval(float seconds) { duration += std::max(0.0f, seconds); }

void SequenceState::Place(Item item) {
    // upper_bound lands behind equal starts: with 0, 1, 1, 2 in the list, another 1 goes in at
    // index 3.
    const auto at =
        std::upper_bound(items.begin(), items.end(), item.start, [](double s, const Item& i) { return s < i.start; });
    items.insert(at, std::move(item));
}

void SequenceState::Render(int loop, float cycleTime) {
    if (loop != renderedLoop) {
        if (renderedLoop >= 0) {
            RenderCycle(static_cast<double>(duration)); // what remained of the last cycle
            if (!Live()) {
                return;
            }
            RestartItems();
        }
        renderedLoop = loop;
    }
    RenderCycle(static_cast<double>(cycleTime));
}

void SequenceState::RenderCycle(double time) {
    // Indexing, not iterators: a callback may run into this sequence again.
    for (size_t i = 0; i < items.size() && items[i].start <= time + TimeEpsilon; ++i) {
        Item& item = items[i];
        // Items already passed are visited again on every call; a completed tween ignores GoTo,
        // and the fired flag holds back callbacks.
        if (item.tween) {
            item.tween->GoTo(time - item.start);
        } else if (!item.fired) {
            // Set before the call, so a callback that leads back into this sequence is not run
            // twice.
            item.fired = true;
            item.callback();
        }
        if (!Live()) {
            return;
        }
    }
}

void SequenceState::RestartItems() {
    // Later items first, so values shared by several items end at the earliest one's start.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        it->fired = false;
        if (it->tween) {
            it->tween->Rewind();
        }
    }
}

void SequenceState::OnRewind() {
    RestartItems();
    // No cycle counts as begun, so the next Render does not play out an old one first.
    renderedLoop = -1;
}

int SequenceState::KillTarget(const TweenTarget& which, bool complete) {
    int count = TweenState::KillTarget(which, complete);
    // Items are asked even if the sequence itself matched; those its completion has already
    // finished add 0.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].tween) {
            count += items[i].tween->KillTarget(which, complete);
        }
    }
    return count;
}

bool SequenceState::HasTarget(const TweenTarget& which) const {
    return TweenState::HasTarget(which) ||
           std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.tween && i.tween->HasTarget(which); });
}

} // namespace Platform
