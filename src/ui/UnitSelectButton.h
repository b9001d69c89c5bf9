/*
 * Hands the base button the address of MenuController's unitSelection member.
 */
#pragma once

#include "ui/MenuController.h"
#include "ui/OpenScreenButton.h"

// Opens the unit picker.
class UnitSelectButton final : public OpenScreenButton {
public:
    UnitSelectButton() : OpenScreenButton(&MenuController::unitSelection) {}
};
