/*
 * Builds the tables of parameters, states and transitions that an Animator reads, with entries
 * addressed by their position. Transitions are checked against the states present when they are
 * added, so states have to be added first; a transition that names no state is logged and dropped.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace Platform {

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, int defaultValue) {
    const int id = Animator::StringToHash(name);
    // Duplicates are judged by the hashed id, since that is what lookups use; the first
    // declaration keeps its type and default.
    if (FindParameter(id) >= 0) {
        Log::Warning("Animator parameter \"" + name + "\" is declared twice; the first one stays");
        return;
    }
    parameters.push_back(AnimatorParameter{std::move(name), id, type, defaultValue});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    states.push_back(AnimatorState{std::move(name), std::move(clip), {}});
    // States are only appended, so this index stays good for transitions and the default state.
    return static_cast<int>(states.size()) - 1;
}

bool AnimatorController::ValidState(int state, std::string_view what) const {
    if (state >= 0 && state < static_cast<int>(states.size())) {
        return true;
    }
    Log::Warning("Animator transition " + std::string(what) + " names no state (" + std::to_string(state) +
                 "); it is left out");
    return false;
}

void AnimatorController::AddTransition(int from, AnimatorTransition transition) {
    // Checking both ends before storing lets the animator index states by destination without a
    // range test of its own.
    if (ValidState(from, "source") && ValidState(transition.destination, "destination")) {
        states[static_cast<size_t>(from)].transitions.push_back(std::move(transition));
    }
}

void AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
    if (ValidState(transition.destination, "destination")) {
        anyState.push_back(std::move(transition));
    }
}

int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Platform
