#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

// A control that flips between on and off when clicked, showing its checkmark graphic while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    Ref<Graphic> Checkmark;
    ToggleTransition Transition = ToggleTransition::Fade;
    // Fired with the new state whenever it changes, unless set without notification.
    CallbackList<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowCheckmark(bool instant);
    void Flip();

    bool isOn = false;
};

} // namespace Platform::UI
