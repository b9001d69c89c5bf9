#pragma once

#include "ui/MenuController.h"
#include "ui/OpenScreenButton.h"

// Opens the level feedback picker.
class FeedbackButton final : public OpenScreenButton {
public:
    FeedbackButton() : OpenScreenButton(&MenuController::feedbackSelection) {}
};
