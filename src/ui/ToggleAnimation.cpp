/*
 * Listens to the toggle only while enabled and passes each value on to the animator, if there is
 * one.
 */
#include "ui/ToggleAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

void ToggleAnimation::OnEnable() {
    toggle = GetGameObject().GetComponent<Platform::UI::Toggle>();
    animator = GetGameObject().GetComponent<Platform::Animator>();
    if (!toggle) {
        return;
    }
    toggle->OnValueChanged.Remove(this);
    toggle->OnValueChanged.Add(this, [this](bool isOn) { updateAnimator(isOn); });
    // The toggle may have changed while this was disabled, so the animator is brought up to date
    // at once.
    updateAnimator(toggle->IsOn());
}

void ToggleAnimation::OnDisable() {
    if (toggle) {
        toggle->OnValueChanged.Remove(this);
    }
}

void ToggleAnimation::updateAnimator(bool isOn) {
    if (animator) {
        animator->SetBool(isOnHash, isOn);
    }
}
