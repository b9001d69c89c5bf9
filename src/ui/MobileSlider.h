#pragma once

#include "platform/core/CallbackList.h"
#include "platform/math/Vector.h"
#include "platform/ui/Slider.h"

// A slider inside a scroll view. It takes no drags: a press becomes a slide only once the
// pointer has moved past the drag threshold mostly sideways; any other movement is left to the
// scroll view, and a tap without movement sets the value at the release point.
class MobileSlider : public Platform::UI::Slider, public Platform::UI::IPointerMoveHandler {
public:
    Platform::CallbackList<> OnStartSlide;
    Platform::CallbackList<> OnEndSlide;

    bool IsSliding() const { return isSliding; }

    bool WantsDrag() const override { return false; }
    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerMove(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;

protected:
    bool MayDrag(const Platform::UI::PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    // The slide test: once the pointer is past the drag threshold, a mostly sideways movement
    // starts a slide and any other ends the test.
    void CheckCanDrag(const Platform::UI::PointerEventData& eventData);

    Platform::Vector2 startMousePosition;
    Platform::Vector2 currentMousePosition;
    Platform::Vector2 mousePositionDelta;
    bool isCheckingSlideThreshold = false;
    bool isSliding = false;
    bool isPressed = false;
    int pressPointer = 0;
};
