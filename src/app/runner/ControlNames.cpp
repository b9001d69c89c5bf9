#include "app/runner/ControlNames.h"

namespace App {

namespace {

// Enough for the longest picker, the languages.
constexpr int kPickerOptions = 16;

std::map<std::string, std::string, std::less<>> MakeNames() {
    std::map<std::string, std::string, std::less<>> names{
        {"layoutButton", "layoutButton"},
        {"layout", "layoutButton"},
        {"trendGraph", "trendGraph"},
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
        // The saved readings: the bottom bar's buttons, the save popup and the clipboard.
        {"saveButton", "saveButton"},
        {"noteField", "noteField"},
        {"saveConfirm", "saveConfirm"},
        {"saveBackdrop", "saveBackdrop"},
        {"clipboardButton", "clipboardButton"},
        {"holdButton", "holdButton"},
        {"clipboardClose", "clipboardClose"},
        {"clearButton", "clearButton"},
        {"exportButton", "exportButton"},
        {"clearConfirm", "clearConfirm"},
        {"clearCancel", "clearCancel"},
    };
    for (const char* name : {"unitButton", "formatButton", "languageButton", "pickerConfirm", "calcTimeSlider",
                             "rateButton", "reviewRate", "reviewLater", "feedbackRow", "themeRow"}) {
        names.emplace(name, name);
    }
    // The entries of the open picker, by their place in its list.
    for (int i = 0; i < kPickerOptions; ++i) {
        const std::string option = "option." + std::to_string(i);
        names.emplace(option, option);
    }
    return names;
}

} // namespace

const std::map<std::string, std::string, std::less<>>& ControlNames() {
    static const std::map<std::string, std::string, std::less<>> names = MakeNames();
    return names;
}

} // namespace App
