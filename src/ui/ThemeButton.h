/*
 * Supplies the base class with the controller member to read when the button is tapped.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/OpenScreenButton.h"

// Opens the theme picker.
class ThemeButton final : public OpenScreenButton {
public:
    ThemeButton() : OpenScreenButton(&MenuController::themeSelection) {}
};
