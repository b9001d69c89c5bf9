/*
 * Names its screen by a pointer to member, which needs no controller at construction.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/OpenScreenButton.h"

// Opens the number-format picker.
class FormatButton final : public OpenScreenButton {
public:
    FormatButton() : OpenScreenButton(&MenuController::formatSelection) {}
};
