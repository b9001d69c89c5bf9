/*
 * Allows closing at once in the listed states, and otherwise only on a repeated request; a missing
 * tutorial counts as state 0.
 */
#include "calibration/UIScreenCalibration.h"

#include "calibration/CalibrationTutorial.h"
#include "platform/core/Engine.h"
#include "ui/InfoPopup.h"

#include <algorithm>

bool UIScreenCalibration::CanClose() {
    const int state = calibrationTutorial ? calibrationTutorial->State() : 0;
    if (std::find(allowExitInStates.begin(), allowExitInStates.end(), state) != allowExitInStates.end()) {
        return true;
    }
    const double now = GetEngine().GetTime().UnscaledTime();
    // A request refused at 10.0 lets one at 10.8 through; one at 11.5 is refused and opens a new
    // window.
    if (now <= lastTapTime + static_cast<double>(DoubleRequestWindow)) {
        if (InfoPopup::Instance) {
            InfoPopup::Instance->hide();
        }
        return true;
    }
    lastTapTime = now;
    if (InfoPopup::Instance) {
        InfoPopup::Instance->show(doubleTapToCloseMessage, true);
    }
    return false;
}
