#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class Toggle;
}

// A button that flips the second-slot toggle, so the whole settings row answers a tap.
class SecondaryCalibrationEnableButton : public Platform::Component {
public:
    // Scene configuration: the toggle that carries SecondaryCalibrationToggle.
    Platform::UI::Toggle* toggle = nullptr;

    void Toggle();

protected:
    void Start() override;
    void OnDestroy() override;
};
