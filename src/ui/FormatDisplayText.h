#pragma once

#include "ui/SettingText.h"

// Shows the description of the number format in force ("0.1") on the label of its object; a
// format without a description leaves the label as it is.
class FormatDisplayText : public SettingText {
public:
    FormatDisplayText();

protected:
    std::string Text() const override;
};
