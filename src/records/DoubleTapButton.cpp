/*
 * Turns clicks on a Button into double taps: one click shows a message, and a second soon after
 * fires onDoubleTap and hides it.
 */
#include "records/DoubleTapButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "ui/InfoPopup.h"

void DoubleTapButton::Awake() {
    auto* button = GetGameObject().GetComponent<Platform::UI::Button>();
    if (!button) {
        Platform::Log::Warning("DoubleTapButton on \"" + GetGameObject().Name() + "\" has no button to listen to");
        return;
    }
    button->OnClick.Add(this, [this] { checkDoubleTap(); });
}

void DoubleTapButton::checkDoubleTap() {
    const auto now = static_cast<float>(GetEngine().GetTime().UnscaledTime());
    if (now <= lastTimeCheck + MinDoubleTapTimeSeconds) {
        // Clears the pair, so that a third quick tap starts anew: after taps at 10.0 and 10.8, one
        // at 11.2 shows the message again.
        lastTimeCheck = 0.0f;
        onDoubleTap.Fire();
        if (InfoPopup::Instance) {
            InfoPopup::Instance->hide();
        }
        return;
    }
    // A tap that comes too late counts as a new first tap.
    lastTimeCheck = now;
    if (InfoPopup::Instance) {
        InfoPopup::Instance->show(popupMessage, true);
    }
}
