#pragma once

#include "platform/core/Component.h"

#include <string>

class SelectOptionListPanel;

// Fills the number-format picker with the formats' descriptions ("1", "0.1", "0.01") and sets
// the confirmed format.
class FormatSelectionPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;

    void FillOptions();
    void UnitSelected(const std::string& formatDesc);

protected:
    void Start() override { FillOptions(); }
};
