#pragma once

#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"
#include "platform/ui/EventInterfaces.h"

// Sets the reference angle to the current calibrated gravity on a tap, and resets it to
// straight down once a press has lasted more than a second, while the finger is still down.
class ReferenceAngleButton : public Platform::Component,
                             public Platform::UI::IPointerDownHandler,
                             public Platform::UI::IPointerUpHandler {
public:
    static constexpr float HoldToResetDuration = 1.0f; // seconds of game time

    // Scene configuration.
    Platform::LocalizedString resetPopupMessage;
    Platform::LocalizedString calibratedPopupMessage;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onClick();
    double now() const;

    double pressStartTime = 0.0;
    bool isPressed = false;
    bool isHold = false;
};
