/*
 * Tracks pointer and selection flags for a control and shows the resulting state on its target
 * graphic. The event handlers change one flag each and call ApplyState, which derives the state
 * anew from the flags, the interactable setting and the canvas groups. No state is stored, so the
 * order in which events arrive cannot leave a stale look behind.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

// The order of the tests is the precedence: a selected control that is held down shows as pressed,
// and one that is both selected and hovered shows as selected.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown) {
        return SelectionState::Pressed;
    }
    if (hasSelection) {
        return SelectionState::Selected;
    }
    return pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    // Without an event system the call does nothing.
    if (EventSystem* system = EventSystem::Of(GetEngine())) {
        system->SetSelectedGameObject(&GetGameObject());
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable()) {
        eventData.System->SetSelectedGameObject(&GetGameObject());
    }
    // Recorded even when the control cannot be used, so one that becomes interactable while still
    // held shows as pressed.
    pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    ApplyState();
}

void Selectable::OnDisable() {
    // The flags are dropped so that a control enabled again does not come back hovered, pressed or
    // selected from before.
    pointerInside = false;
    pointerDown = false;
    hasSelection = false;
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* target = TargetGraphic.Get();
    if (!target) {
        return;
    }
    // An inactive control gets the normal tint; the disabled tint is for active controls that are
    // not interactable.
    const SelectionState state = IsActiveAndEnabled() ? CurrentSelectionState() : SelectionState::Normal;
    target->SetTint(Colors.For(state));
    // Tests the flag rather than the Selected state, so the ring stays while the selected control
    // is pressed.
    target->SetFocusRing(ShowFocusRing && hasSelection && state != SelectionState::Disabled);
}

} // namespace Platform::UI
