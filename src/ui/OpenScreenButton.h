#pragma once

#include "platform/ui/ButtonClickHandler.h"

class MenuController;
class UIScreen;

// Opens one of the screen stack's screens when the button on its own object is tapped; the
// subclasses name which.
class OpenScreenButton : public Platform::UI::ButtonClickHandler {
protected:
    using Target = UIScreen* MenuController::*;
    explicit OpenScreenButton(Target target_) : target(target_) {}

    void OnButtonClick() override;

private:
    Target target;
};
