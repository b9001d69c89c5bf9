/*
 * Passes a click on this object's button on to a separate toggle by inverting its value; the
 * calibration state is not touched here, so the effect comes from whatever listens to that toggle.
 */
#include "calibration/SecondaryCalibrationEnableButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

void SecondaryCalibrationEnableButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [this] { Toggle(); });
    }
}

void SecondaryCalibrationEnableButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}

void SecondaryCalibrationEnableButton::Toggle() {
    if (toggle) {
        toggle->SetIsOn(!toggle->IsOn());
    }
}
