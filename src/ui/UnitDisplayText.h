#pragma once

#include "ui/SettingText.h"

// Shows the name of the unit in force, in the selected language, on the label of its object.
class UnitDisplayText : public SettingText {
public:
    UnitDisplayText();

protected:
    std::string Text() const override;
};
