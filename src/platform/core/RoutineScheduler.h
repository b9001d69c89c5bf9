#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace Platform {

class Time;

// The engine's running routines, each owned by a component. Routines resume at two points of
// a frame: after the updates (waits for time, a frame or a condition) and at its end.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& clock) : time(clock) {}

    // Runs routine up to its first wait; 0 when the owner cannot run routines now.
    Component::RoutineId Start(Component& owner, Routine routine);
    // Stops owner's routine id, or all of owner's routines for id 0. A stopped routine is never
    // resumed; it is freed after the pass in which it was stopped.
    void Stop(const Component& owner, Component::RoutineId id);
    void Resume(bool endOfFrame);

private:
    struct Entry {
        std::weak_ptr<Component> owner;
        Component::RoutineId id;
        Routine routine;
        bool stopped = false;
    };

    const Time& time;
    std::vector<std::unique_ptr<Entry>> entries;
    Component::RoutineId nextId = 1;
};

} // namespace Platform
