#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Kalvimo::Scripts::Settings {

// Display constants shared by the screens.
class DisplaySettingsManager final : public Platform::Component {
public:
    static inline Platform::Ref<DisplaySettingsManager> Instance;

    // Opacity of a control group that is shown but disabled.
    float disabledAlphaValue = 0.4f;

    static float DisabledAlphaValue() { return Instance ? Instance->disabledAlphaValue : 0.4f; }

protected:
    void Awake() override { Instance = this; }
};

} // namespace Kalvimo::Scripts::Settings
