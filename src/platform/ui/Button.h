#pragma once

#include "platform/core/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

// A control that does something when clicked: pressed and released over it, or Enter while it
// is selected. Nothing happens while it is not interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    CallbackList<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

} // namespace Platform::UI
