#pragma once

#include "ui/SettingText.h"

// Shows the name of the level feedback mode in force, in the selected language, on the label
// of its object.
class FeedbackDisplayText : public SettingText {
public:
    FeedbackDisplayText();

protected:
    std::string Text() const override;
};
