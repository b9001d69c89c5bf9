#pragma once

#include "platform/core/Component.h"

#include <vector>

class StepIndicator;

// The row of step indicators: the first starts when the screen opens, each finished step
// starts the next a moment later, and all go back to "not started" when it closes.
class StepIndicatorPanel : public Platform::Component {
public:
    // Scene configuration: at least one indicator per measurement.
    std::vector<StepIndicator*> steps;
    float nextStepStartDelay = 0.5f; // seconds of real time

    void FinishStep(int stepIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
