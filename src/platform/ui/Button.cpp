/*
 * Routes clicks and submits through one check, so OnClick fires only while the button is active,
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace Platform::UI {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Fire();
    }
}

} // namespace Platform::UI
