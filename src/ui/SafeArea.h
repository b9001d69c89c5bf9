#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class RectTransform;
}

namespace Kalvimo::Scripts::UI {

// Fits its rectangle's anchors to the safe area, and keeps them there.
class SafeArea : public Platform::Component {
public:
    void ApplySafeArea();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::UI::RectTransform* rectTransform = nullptr;
};

} // namespace Kalvimo::Scripts::UI
