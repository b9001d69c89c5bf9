/*
 * Links a toggle with CalibrationManager's flag for the second slot: Awake copies the flag into
 * the toggle, and later changes of the toggle are written to the manager.
 */
#include "calibration/SecondaryCalibrationToggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "sensing/CalibrationManager.h"

// Comes after the calibration store's own creation, so the flag shown and written back is
// the stored one.
void SecondaryCalibrationToggle::Awake() {
    toggle = GetGameObject().GetComponent<Platform::UI::Toggle>();
    if (toggle) {
        toggle->OnValueChanged.Add(this, [this](bool value) { UpdateSecondaryCalibrationState(value); });
    }
    UpdateStatus();
    // Passes the flag through the setter even when it did not change or there is no toggle, so the
    // setter runs on every Awake.
    CalibrationManager::SetIsSecondaryCalibrationEnabled(CalibrationManager::IsSecondaryCalibrationEnabled());
}

void SecondaryCalibrationToggle::OnDestroy() {
    if (toggle) {
        toggle->OnValueChanged.Remove(this);
    }
}

void SecondaryCalibrationToggle::UpdateStatus() {
    if (toggle) {
        toggle->SetIsOn(CalibrationManager::IsSecondaryCalibrationEnabled());
    }
}

void SecondaryCalibrationToggle::UpdateSecondaryCalibrationState(bool value) {
    CalibrationManager::SetIsSecondaryCalibrationEnabled(value);
}
