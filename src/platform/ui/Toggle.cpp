/*
 * Holds an on/off state and fades a checkmark to match it; clicks, submits and setters all end in
 * Set, which ignores an unchanged state.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace Platform::UI {

namespace {

constexpr float kFadeSeconds = 0.1f;

} // namespace

void Toggle::OnPointerClick(PointerEventData&) { Flip(); }

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Shown without a fade, since enabling is not a change of state.
    ShowCheckmark(true);
}

void Toggle::Flip() {
    // Holds back only clicks and submits; SetIsOn works regardless.
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    isOn = value;
    ShowCheckmark(Transition == ToggleTransition::None);
    if (notify) {
        OnValueChanged.Fire(isOn);
    }
}

void Toggle::ShowCheckmark(bool instant) {
    if (Graphic* mark = Checkmark.Get()) {
        mark->CrossFadeAlpha(isOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
    }
}

} // namespace Platform::UI
