/*
 * Tells a slide along the slider from a vertical scroll. A press starts a test, and the first
 * movement beyond the drag threshold settles it by the larger axis; a mostly horizontal one fires
 * the start event and drags the slider. A release before that counts as a tap and updates the
 * slider at that point. The late update then ends the press and, after a slide, fires the end
 * event.
 */
#include "ui/MobileSlider.h"

#include "platform/ui/EventSystem.h"

#include <cmath>

using namespace Platform;
using namespace Platform::UI;

void MobileSlider::OnPointerDown(PointerEventData& eventData) {
    const Vector2 pressed = eventData.PointerPressRaycast.ScreenPosition;
    startMousePosition = pressed;
    currentMousePosition = startMousePosition;
    isCheckingSlideThreshold = true;
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    isPressed = true;
    pressPointer = eventData.PointerId;
    // Stays zero unless the press lands on the handle, where it becomes the pressed point in the
    // handle's own coordinates.
    offset = {};
    if (HandleRect && HandleRect->ParentRect() && HandleContains(pressed)) {
        offset = HandleRect->ScreenToLocal(pressed);
    } else if (isSliding) {
        UpdateDrag(eventData);
    }
}

void MobileSlider::CheckCanDrag(const PointerEventData& eventData) {
    if (!isCheckingSlideThreshold) {
        return;
    }
    // In screen pixels, as the threshold is.
    currentMousePosition =
        eventData.PointerCurrentRaycast.IsValid() ? eventData.PointerCurrentRaycast.ScreenPosition : eventData.Position;
    mousePositionDelta = startMousePosition - currentMousePosition;
    // With a threshold of 10 pixels, a move of (8, 7) is about 10.6 long and becomes a slide; (7,
    // 8) does not, nor does a tie.
    if (mousePositionDelta.Magnitude() > static_cast<float>(eventData.System->DragThreshold)) {
        // Cleared whichever way the test goes, so a later sideways drift cannot turn a scroll into
        // a slide within the same press.
        isCheckingSlideThreshold = false;
        isSliding = std::abs(mousePositionDelta.x) > std::abs(mousePositionDelta.y);
        if (isSliding) {
            OnStartSlide.Fire();
        }
    }
}

bool MobileSlider::MayDrag(const PointerEventData& eventData) {
    CheckCanDrag(eventData);
    return Slider::MayDrag(eventData);
}

void MobileSlider::OnPointerMove(PointerEventData& eventData) {
    if (!isPressed) {
        return;
    }
    // Called for the threshold test inside it; the answer is not needed, since isSliding decides.
    MayDrag(eventData);
    if (isSliding) {
        UpdateDrag(eventData);
    }
}

void MobileSlider::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // The release of a tap; a drag that the scroll view took over also ends the press here, but
    // by then the test is over.
    if (isPressed && isCheckingSlideThreshold) {
        UpdateDrag(eventData);
    }
}

void MobileSlider::LateUpdate() {
    Slider::LateUpdate();
    const EventSystem* events = EventSystem::Of(GetEngine());
    // Asks about the pointer that made the press, so lifting another finger does not end it.
    // Pointer-up leaves isPressed set for this step.
    if (isPressed && events && events->PointerReleasedThisFrame(pressPointer)) {
        if (isSliding) {
            OnEndSlide.Fire();
        }
        isSliding = false;
        isPressed = false;
    }
}
