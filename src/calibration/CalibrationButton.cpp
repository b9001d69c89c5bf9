/*
 * Ties a click on the object's own button to MenuController, which is looked up at click time and
 * asked to open its calibrationTutorial screen; the listener is keyed by this component, so
 * OnDestroy can take it off again.
 */
#include "calibration/CalibrationButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MenuController.h"

void CalibrationButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [] {
            if (MenuController::Instance) {
                MenuController::Instance->openScreen(MenuController::Instance->calibrationTutorial);
            }
        });
    }
}

void CalibrationButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}
