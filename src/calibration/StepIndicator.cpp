/*
 * Keeps the state even without an animator, which otherwise receives it as an int.
 */
#include "calibration/StepIndicator.h"

void StepIndicator::SetState(StepIndicatorState value) {
    state = value;
    if (animator) {
        animator->SetInteger(StateHash, static_cast<int>(value));
    }
}
