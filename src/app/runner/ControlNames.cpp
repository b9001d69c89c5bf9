#include "app/runner/ControlNames.h"

namespace App {

const std::map<std::string, std::string, std::less<>>& ControlNames() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"layoutButton", "layoutButton"},
        {"layout", "layoutButton"},
        {"menuButton", "menuButton"},
        {"exitButton", "exitButton"},
        {"settingsClose", "settingsClose"},
        // The calibration: its settings rows, its screen and the level's bottom bar.
        {"calibrationButton", "calibrationButton"},
        {"secondCalibrationRow", "secondCalibrationRow"},
        {"secondCalibrationToggle", "secondCalibrationToggle"},
        {"measureButton", "measureButton"},
        {"calibrationReset", "calibrationReset"},
        {"calibrationClose", "calibrationClose"},
        {"calibrationSwitch", "calibrationSwitch"},
        {"referenceButton", "referenceButton"},
    };
    return names;
}

} // namespace App
