#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

enum class StepIndicatorState { NotStarted = 0, Started = 1, Finished = 2 };

// One measurement of the procedure as a dot: not started, started or finished, through the
// int "State" of its animator.
class StepIndicator : public Platform::Component {
public:
    static constexpr int StateHash = Platform::Animator::StringToHash("State");

    // Scene configuration.
    Platform::Animator* animator = nullptr;

    void SetState(StepIndicatorState state);
    StepIndicatorState State() const { return state; }

private:
    StepIndicatorState state = StepIndicatorState::NotStarted;
};
