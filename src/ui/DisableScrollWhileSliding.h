#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Platform::UI {
class ScrollRect;
}

class MobileSlider;

// Keeps the scroll view still while its slider slides.
class DisableScrollWhileSliding : public Platform::Component {
public:
    Platform::Ref<MobileSlider> mobileSlider;
    Platform::Ref<Platform::UI::ScrollRect> scrollRect;

    void DisableScroll();
    void EnableScroll();

protected:
    void Start() override;
    void OnDestroy() override;
};
