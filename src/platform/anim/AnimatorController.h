#pragma once

#include "platform/anim/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class AnimatorParameterType { Trigger, Bool, Int };

enum class AnimatorConditionMode {
    If,    // a trigger or bool is set
    IfNot, // a bool is clear
    Equals,
    NotEqual,
    Greater,
    Less,
};

// A test on one parameter, addressed by Animator::StringToHash of its name.
struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int threshold = 0; // for the int comparisons
};

// A change of state once every condition holds and, with an exit time, once the state's clip
// has played that fraction of its length (1: to its end). Built as
// `AnimatorTransition::To(closed).When(closeId).AfterExitTime(1)`.
struct AnimatorTransition {
    int destination = 0; // a state index
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false; // for transitions from any state

    static AnimatorTransition To(int state) {
        AnimatorTransition t;
        t.destination = state;
        return t;
    }
    AnimatorTransition& When(int parameter, AnimatorConditionMode mode = AnimatorConditionMode::If, int threshold = 0) {
        AnimatorCondition c;
        c.parameter = parameter;
        c.mode = mode;
        c.threshold = threshold;
        conditions.push_back(c);
        return *this;
    }
    AnimatorTransition& AfterExitTime(float normalizedTime) {
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state shows nothing
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorParameter {
    std::string name;
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0; // bools and triggers: 0 or 1
};

// The state machine an Animator runs: parameters, states with clips, and transitions. Data,
// built in code by the scene and shared by every animator that uses it.
class AnimatorController {
public:
    void AddParameter(std::string name, AnimatorParameterType type, int defaultValue = 0);
    // Returns the state's index; the first state added is the default state.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    void AddTransition(int from, AnimatorTransition transition);
    // Checked before the current state's own transitions, whatever the state.
    void AddAnyStateTransition(AnimatorTransition transition);
    void SetDefaultState(int state) { defaultState = state; }

    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorState>& States() const { return states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyState; }
    int DefaultState() const { return defaultState; }
    // Index of the parameter with this id, or -1.
    int FindParameter(int id) const;
    int FindState(std::string_view name) const;

private:
    bool ValidState(int state, std::string_view what) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultState = 0;
};

} // namespace Platform
