/*
 * Passes a component's requests to its engine, which it reaches through the owning object, so
 * owner must be set first.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace Platform {

Engine& Component::GetEngine() const { return owner->GetEngine(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    GetEngine().NoteLayoutChange();
    // Until it is awake on an active object, only the flag and the layout note change; no hook is
    // due.
    if (!awake || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value) {
        GetEngine().Activate(*this);
    } else {
        GetEngine().Deactivate(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return enableDelivered; }

void Component::Destroy() { GetEngine().RequestDestroy(*this); }

Component::RoutineId Component::StartRoutine(Routine routine) {
    return GetEngine().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetEngine().routines.Stop(*this, id); }

// Id 0 stands for all of this component's routines.
void Component::StopAllRoutines() { GetEngine().routines.Stop(*this, 0); }

} // namespace Platform
