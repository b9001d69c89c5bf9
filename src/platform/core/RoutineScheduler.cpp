/*
 * Starts routines, keeps the unfinished ones and resumes those whose wait is over. Stop only marks
 * entries, and Resume frees them once its loop is done, so routines can start and stop one another
 * mid-pass.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

Component::RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("A routine cannot start on a component that is disabled or inactive");
        return 0;
    }
    const Component::RoutineId id = nextId++;
    // With false, a first wait for EndOfFrame is due in the current frame.
    routine.Resume(time.GameTime(), time.UnscaledTime(), time.FrameCount(), false);
    if (!routine.Done()) {
        entries.push_back(std::make_unique<Entry>(Entry{owner.weak_from_this(), id, std::move(routine)}));
    }
    // The id is nonzero even if the routine has already finished.
    return id;
}

void RoutineScheduler::Stop(const Component& owner, Component::RoutineId id) {
    for (const auto& entry : entries) {
        if (entry->owner.lock().get() == &owner && (id == 0 || entry->id == id)) {
            // Erasing here could destroy the coroutine that is making this call and shift the
            // indices of a running pass.
            entry->stopped = true;
        }
    }
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // Routines started during the pass wait for the next one; entries stay where they are, so
    // a routine may start or stop others while it runs.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // The entry is held by unique_ptr, so this pointer survives a Start that makes the vector
        // grow.
        Entry* entry = entries[i].get();
        if (entry->stopped || entry->owner.expired()) {
            continue;
        }
        if (entry->routine.Ready(time.GameTime(), time.UnscaledTime(), time.FrameCount(), endOfFrame)) {
            entry->routine.Resume(time.GameTime(), time.UnscaledTime(), time.FrameCount(), endOfFrame);
        }
    }
    std::erase_if(entries, [](const auto& e) { return e->stopped || e->owner.expired() || e->routine.Done(); });
}

} // namespace Platform
