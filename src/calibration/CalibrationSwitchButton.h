#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class CanvasGroup;
}

// Switches between the two calibration slots and shows which is in force; dimmed and inert
// while the second slot is disabled.
class CalibrationSwitchButton : public Platform::Component {
public:
    // Scene configuration.
    Platform::GameObject* firstCalibrationIcon = nullptr;
    Platform::GameObject* secondCalibrationIcon = nullptr;

    void SwitchCalibration();
    void DisplayIconVersion();
    void UpdateButtonState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::UI::CanvasGroup* group = nullptr;
};
