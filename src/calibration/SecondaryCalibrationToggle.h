#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class Toggle;
}

// Shows and sets whether the second calibration slot is enabled, through the toggle on its
// own object.
class SecondaryCalibrationToggle : public Platform::Component {
public:
    void UpdateStatus();
    void UpdateSecondaryCalibrationState(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::UI::Toggle* toggle = nullptr;
};
