#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"
#include "ui/ICanCloseUIScreen.h"

#include <vector>

class CalibrationTutorial;

// The calibration screen's close veto: in the middle of the procedure the screen closes only
// when asked twice within a second, so a stray back press does not throw a measurement away.
class UIScreenCalibration : public Platform::Component, public ICanCloseUIScreen {
public:
    static constexpr float DoubleRequestWindow = 1.0f; // seconds of unscaled time

    // Scene configuration.
    CalibrationTutorial* calibrationTutorial = nullptr;
    std::vector<int> allowExitInStates; // states that close at the first request
    Platform::LocalizedString doubleTapToCloseMessage;

    bool CanClose() override;

private:
    double lastTapTime = 0.0;
};
