#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"

// A button that acts only on a second tap within a second: the first shows popupMessage in the
// message popup with the double-tap icon. Needs a Button on its own object.
class DoubleTapButton : public Platform::Component {
public:
    static constexpr float MinDoubleTapTimeSeconds = 1.0f;

    Platform::LocalizedString popupMessage;
    Platform::CallbackList<> onDoubleTap;

    void checkDoubleTap();

protected:
    void Awake() override;

private:
    float lastTimeCheck = 0.0f; // unscaled seconds of the last first tap; 0 after a double tap
};
