#pragma once

#include "platform/core/Component.h"

#include <cstddef>
#include <vector>

namespace Platform {

// The enabled components that have one per-frame hook, in wake order. A component joins as it
// is enabled and leaves as it is disabled (or found to leave the hook empty), so a frame visits
// only those it calls. Components join and leave during a pass as well: one that joins ahead of
// the pass's place is called in it, one woken during the pass waits for the next, and none is
// called twice.
class HookList {
public:
    void Join(Component& component);
    void Leave(Component& component);
    // Calls f on each member in wake order, up to those woken after lastWoken (the last wake
    // order given out before the pass).
    template <typename F>
    void ForEach(long lastWoken, F&& f) {
        for (next = 0; next < members.size() && members[next]->wakeOrder <= lastWoken;) {
            passed = members[next]->wakeOrder;
            f(*members[next++]);
        }
        next = 0;
        passed = 0;
    }

private:
    // Where component is or would be among the members.
    std::vector<Component*>::iterator Place(const Component& component);

    std::vector<Component*> members; // by wake order
    // During a pass: the index of the next member to call, and the wake order of the last one
    // called (members up to that one are behind the pass).
    size_t next = 0;
    long passed = 0;
};

} // namespace Platform
