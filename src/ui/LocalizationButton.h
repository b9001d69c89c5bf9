/*
 * The pointer to member names a slot of the controller, not a screen, so construction needs
 * neither.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/OpenScreenButton.h"

// Opens the language picker.
class LocalizationButton final : public OpenScreenButton {
public:
    LocalizationButton() : OpenScreenButton(&MenuController::localization) {}
};
