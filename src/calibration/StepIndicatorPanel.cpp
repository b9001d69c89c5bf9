/*
 * Moves a row of dots along with the procedure: enabling the panel starts the first, finishing one
 * starts its neighbour after a delay, and disabling the panel resets the row. Null entries are
 * skipped, or reported when asked to finish.
 */
#include "calibration/StepIndicatorPanel.h"

#include "calibration/StepIndicator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenModule.h"

void StepIndicatorPanel::OnEnable() {
    if (!steps.empty() && steps.front()) {
        steps.front()->SetState(StepIndicatorState::Started);
    }
}

void StepIndicatorPanel::OnDisable() {
    for (StepIndicator* step : steps) {
        if (step) {
            step->SetState(StepIndicatorState::NotStarted);
        }
    }
}

// stepIndex counts from 0. In a row of four, 0 to 2 also schedule the next dot, 3 only finishes
// its own, and -1 or 4 is logged and changes nothing.
void StepIndicatorPanel::FinishStep(int stepIndex) {
    const int count = static_cast<int>(steps.size());
    if (stepIndex < 0 || stepIndex >= count || !steps[static_cast<size_t>(stepIndex)]) {
        Platform::Log::Error("StepIndicatorPanel: no step indicator " + std::to_string(stepIndex));
        return;
    }
    steps[static_cast<size_t>(stepIndex)]->SetState(StepIndicatorState::Finished);
    if (stepIndex < count - 1) {
        StepIndicator* next = steps[static_cast<size_t>(stepIndex) + 1];
        if (!next) {
            return;
        }
        // Not cancelled when the panel closes; dropped only if the indicator is destroyed.
        Platform::TweenModule::Of(GetEngine())
            .DelayedCall(
                nextStepStartDelay, [next] { next->SetState(StepIndicatorState::Started); }, Platform::TimeMode::Real,
                next);
    }
}
