/*
 * Passes a click to the menu controller as an exit request; without a controller it does nothing.
 */
#include "ui/ExitButton.h"

#include "ui/MenuController.h"

void ExitButton::OnButtonClick() {
    if (MenuController::Instance) {
        MenuController::Instance->tryExit();
    }
}
