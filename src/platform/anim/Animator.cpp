/*
 * Runs the state machine described by a shared controller, keeping the changing part here:
 * parameter values, the current state's index and the clip player. Setters only store values;
 * their effect comes in LateUpdate, which advances the clip first and then takes at most one
 * transition. Since values and current are indices into one particular controller, BindParameters
 * must run before they are used, and it resets both when the controller has changed.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <string>

namespace Platform {

namespace {

// Tolerance for exit times against summed float frame durations.
constexpr float ExitTolerance = 1e-5f;

} // namespace

void Animator::BindParameters() {
    // Cheap to call often: with the same controller nothing happens and the values survive. After
    // a change, current is dropped along with the values, so an old state index is never applied
    // to the new controller's states.
    if (bound == controller.get()) {
        return;
    }
    bound = controller.get();
    values.clear();
    current = -1;
    if (bound) {
        for (const auto& p : bound->Parameters()) {
            values.push_back(p.defaultValue);
        }
    }
}

// Turns an id into an index into values, or logs the reason and returns -1. The type must match
// exactly, so SetBool on a trigger is refused.
int Animator::Index(int id, AnimatorParameterType type, std::string_view operation) const {
    const std::string where = "Animator on \"" + GetGameObject().Name() + "\": " + std::string(operation);
    if (!controller) {
        Log::Warning(where + " without a controller");
        return -1;
    }
    const int index = controller->FindParameter(id);
    if (index < 0) {
        Log::Warning(where + " of a parameter that does not exist (id " + std::to_string(id) + ")");
        return -1;
    }
    if (controller->Parameters()[static_cast<size_t>(index)].type != type) {
        Log::Warning(where + " of \"" + controller->Parameters()[static_cast<size_t>(index)].name +
                     "\", a parameter of another type");
        return -1;
    }
    return index;
}

void Animator::Set(int id, AnimatorParameterType type, int value, std::string_view operation) {
    // Binding comes first so that a value set before the animator is enabled, or just after a
    // controller swap, lands in a table of the right size and is not wiped by the next bind.
    BindParameters();
    const int index = Index(id, type, operation);
    if (index >= 0) {
        values[static_cast<size_t>(index)] = value;
    }
}

int Animator::Get(int id, AnimatorParameterType type, std::string_view operation) const {
    const int index = Index(id, type, operation);
    if (index < 0) {
        return 0;
    }
    // Being const, this cannot rebind, so until the values belong to this controller it answers
    // with the default that binding would give.
    if (bound != controller.get()) {
        return controller->Parameters()[static_cast<size_t>(index)].defaultValue;
    }
    return values[static_cast<size_t>(index)];
}

void Animator::SetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 1, "SetTrigger"); }
void Animator::ResetTrigger(int id) { Set(id, AnimatorParameterType::Trigger, 0, "ResetTrigger"); }
void Animator::SetBool(int id, bool value) { Set(id, AnimatorParameterType::Bool, value ? 1 : 0, "SetBool"); }
bool Animator::GetBool(int id) const { return Get(id, AnimatorParameterType::Bool, "GetBool") != 0; }
void Animator::SetInteger(int id, int value) { Set(id, AnimatorParameterType::Int, value, "SetInteger"); }
int Animator::GetInteger(int id) const { return Get(id, AnimatorParameterType::Int, "GetInteger"); }

std::string_view Animator::CurrentStateName() const {
    if (!controller || bound != controller.get() || current < 0) {
        return {};
    }
    return controller->States()[static_cast<size_t>(current)].name;
}

void Animator::OnEnable() {
    BindParameters();
    if (controller && !controller->States().empty()) {
        Enter(controller->DefaultState());
    }
}

void Animator::OnDisable() {
    player.Stop();
    current = -1;
    // Without this, BindParameters would see the same controller, return early and keep the old
    // values.
    bound = nullptr; // the parameters go back to their defaults
    BindParameters();
}

void Animator::Enter(int state) {
    current = state;
    const auto& clip = controller->States()[static_cast<size_t>(state)].clip;
    if (clip) {
        player.Play(clip, GetGameObject(), GetEngine().GetTime().FrameCount());
    } else {
        // A state without a clip must still stop the clip of the state before it.
        player.Stop();
    }
}

void Animator::LateUpdate() {
    BindParameters();
    if (current < 0) {
        return;
    }
    player.Update(GetGameObject(), GetEngine().GetTime().DeltaTime(), GetEngine().GetTime().FrameCount());
    // Both tests are needed. Disabling, or setting a parameter after a swap, rebinds and leaves
    // current at -1; a swap alone leaves bound pointing at the old controller.
    if (current < 0 || bound != controller.get()) {
        return; // a clip event disabled the animator or swapped its controller
    }
    for (const auto& t : controller->AnyStateTransitions()) {
        // Without the test for self, a bool that stays set would re-enter the same state and
        // restart its clip every frame.
        if ((t.destination != current || t.canTransitionToSelf) && Holds(t)) {
            Take(t);
            return;
        }
    }
    // Order of adding is priority here: the first transition that holds wins, and the new state's
    // own transitions wait for the next frame.
    for (const auto& t : controller->States()[static_cast<size_t>(current)].transitions) {
        if (Holds(t)) {
            Take(t);
            return;
        }
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // The tolerance is added to the fraction played, not to seconds: for an exit time of 1, a clip
    // at 0.999995 counts as finished. With no clip in the player the exit time is ignored and the
    // conditions alone decide.
    if (transition.exitTime && player.Clip() && NormalizedTime() + ExitTolerance < *transition.exitTime) {
        return false;
    }
    for (const auto& c : transition.conditions) {
        if (!Holds(c)) {
            return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int index = controller->FindParameter(condition.parameter);
    // A condition on an unknown parameter fails, which blocks its whole transition without a log
    // line.
    if (index < 0) {
        return false;
    }
    const int value = values[static_cast<size_t>(index)];
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return value != 0;
    case AnimatorConditionMode::IfNot:
        return value == 0;
    case AnimatorConditionMode::Equals:
        return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    case AnimatorConditionMode::Greater:
        return value > condition.threshold;
    case AnimatorConditionMode::Less:
        return value < condition.threshold;
    }
    return false;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Only the triggers named by the transition taken are cleared; others stay set until a
    // transition uses them or they are reset. Bools and ints keep their values.
    for (const auto& c : transition.conditions) {
        const int index = controller->FindParameter(c.parameter);
        if (index >= 0 && controller->Parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger) {
            values[static_cast<size_t>(index)] = 0;
        }
    }
    Enter(transition.destination);
}

} // namespace Platform
