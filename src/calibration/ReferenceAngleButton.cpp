/*
 * Tells a tap from a long press on one button. Pointer down notes the time, and Update compares it
 * with the clock on each frame; past the limit it resets the reference angle and sets isHold,
 * which makes onClick ignore the click of that same press.
 */
#include "calibration/ReferenceAngleButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "sensing/CalibrationManager.h"
#include "ui/InfoPopup.h"

namespace {
void Show(const Platform::LocalizedString& message) {
    if (InfoPopup::Instance) {
        InfoPopup::Instance->show(message, false);
    }
}
} // namespace

void ReferenceAngleButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [this] { onClick(); });
    }
}

void ReferenceAngleButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}

void ReferenceAngleButton::OnPointerDown(Platform::UI::PointerEventData&) {
    isPressed = true;
    // Cleared on the next press and not on release, because a click that follows the release still
    // has to see it.
    isHold = false;
    pressStartTime = now();
}

void ReferenceAngleButton::OnPointerUp(Platform::UI::PointerEventData&) { isPressed = false; }

void ReferenceAngleButton::Update() {
    // A press at 10.0 s resets on the first update later than 11.0 s.
    if (isPressed && now() > pressStartTime + static_cast<double>(HoldToResetDuration)) {
        CalibrationManager::ResetReferenceAngle();
        Show(resetPopupMessage);
        // Ends the timing, so one press resets only once however long the finger stays.
        isPressed = false;
        isHold = true;
    }
}

void ReferenceAngleButton::onClick() {
    if (isHold) {
        return;
    }
    CalibrationManager::SetReferenceZeroAngle();
    Show(calibratedPopupMessage);
}

double ReferenceAngleButton::now() const { return GetEngine().GetTime().GameTime(); }
