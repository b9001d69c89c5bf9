/*
 * Reads the screen from the controller's target member at each tap; without a controller the tap
 * does nothing.
 */
#include "ui/OpenScreenButton.h"

#include "ui/MenuController.h"

void OpenScreenButton::OnButtonClick() {
    if (MenuController::Instance) {
        MenuController::Instance->openScreen((*MenuController::Instance).*target);
    }
}
