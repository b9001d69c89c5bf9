#pragma once

#include "platform/core/Component.h"

#include <string>
#include <vector>

class SelectOptionListPanel;

// Fills the unit picker with the units' names in the selected language, refills it when the
// language changes, and sets the confirmed unit.
class UnitSelectionPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;

    // The argument is ignored: the names are those of the selected language.
    void FillOptions(const std::string& locale);
    void UnitSelected(const std::string& unitName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> options;
};
