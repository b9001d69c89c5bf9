/*
 * Keeps a button's icons and dimming in step with CalibrationManager. A click flips the slot index
 * in the manager, and two of the manager's events bring changes back: the one for the enable flag
 * refreshes dimming and icons, the one for the calibration the icons alone.
 */
#include "calibration/CalibrationSwitchButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "sensing/CalibrationManager.h"
#include "ui/DisplaySettingsManager.h"

void CalibrationSwitchButton::Start() {
    group = GetGameObject().GetComponent<Platform::UI::CanvasGroup>();
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [this] { SwitchCalibration(); });
    }
    CalibrationManager::OnSecondaryCalibrationEnableUpdate.Add(this, [this] { UpdateButtonState(); });
    CalibrationManager::OnCalibrationUpdate.Add(this, [this] { DisplayIconVersion(); });
    // The first display does not wait for an event; the present state is read here.
    UpdateButtonState();
}

void CalibrationSwitchButton::OnDestroy() {
    // These events belong to the manager, not to this object, so a listener left on them would
    // call into a destroyed component.
    CalibrationManager::OnSecondaryCalibrationEnableUpdate.Remove(this);
    CalibrationManager::OnCalibrationUpdate.Remove(this);
}

void CalibrationSwitchButton::UpdateButtonState() {
    DisplayIconVersion();
    const bool on = CalibrationManager::IsSecondaryCalibrationEnabled();
    if (group) {
        group->Interactable = on;
        group->Alpha = on ? 1.0f : Kalvimo::Scripts::Settings::DisplaySettingsManager::DisabledAlphaValue();
    }
}

void CalibrationSwitchButton::SwitchCalibration() {
    CalibrationManager::SetCalibrationIndex(CalibrationManager::CalibrationIndex() == 0 ? 1 : 0);
    DisplayIconVersion();
}

void CalibrationSwitchButton::DisplayIconVersion() {
    // A disabled second slot counts as the first, whatever the index says: index 1 shows the
    // second icon while the slot is enabled and the first icon once it is disabled. For indices 0
    // and 1 exactly one of the two flags is true.
    const bool second =
        CalibrationManager::IsSecondaryCalibrationEnabled() && CalibrationManager::CalibrationIndex() == 1;
    const bool first =
        !CalibrationManager::IsSecondaryCalibrationEnabled() || CalibrationManager::CalibrationIndex() == 0;
    if (firstCalibrationIcon) {
        firstCalibrationIcon->SetActive(first);
    }
    if (secondCalibrationIcon) {
        secondCalibrationIcon->SetActive(second);
    }
}
