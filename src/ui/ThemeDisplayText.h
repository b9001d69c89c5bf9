#pragma once

#include "ui/SettingText.h"

// Shows the name of the theme setting in force, in the selected language, on the label of its
// object.
class ThemeDisplayText : public SettingText {
public:
    ThemeDisplayText();

protected:
    std::string Text() const override;
};
