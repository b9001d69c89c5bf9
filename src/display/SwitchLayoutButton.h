#pragma once

#include "platform/ui/ButtonClickHandler.h"

// Cycles the level screen's layouts when the button on its object is clicked.
class SwitchLayoutButton : public Platform::UI::ButtonClickHandler {
protected:
    void OnButtonClick() override;
};
