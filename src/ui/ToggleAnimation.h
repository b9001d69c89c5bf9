#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

namespace Platform::UI {
class Toggle;
}

// Mirrors the toggle on its object into the bool "IsOn" of the animator beside it.
class ToggleAnimation : public Platform::Component {
public:
    void updateAnimator(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int isOnHash = Platform::Animator::StringToHash("IsOn");
    Platform::UI::Toggle* toggle = nullptr;
    Platform::Animator* animator = nullptr;
};
