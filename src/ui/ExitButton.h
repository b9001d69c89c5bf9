#pragma once

#include "platform/ui/ButtonClickHandler.h"

// A control that asks for exit exactly as the back key does with no screen open.
class ExitButton : public Platform::UI::ButtonClickHandler {
protected:
    void OnButtonClick() override;
};
