#include "ui/FormatSelectionPanel.h"

#include "platform/core/Log.h"
#include "sensing/Format.h"
#include "sensing/LevelManager.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

void FormatSelectionPanel::FillOptions() {
    if (selectOptionListPanel) {
        selectOptionListPanel->Fill(
            Format::Descriptions(), [this](const std::string& d) { UnitSelected(d); },
            Format::FormatToDescription(LevelManager::DisplayFormat()));
    }
}

void FormatSelectionPanel::UnitSelected(const std::string& formatDesc) {
    // Only the list's own names reach here; anything else would store a format that shows no
    // number, so it is refused.
    if (const std::string format = Format::DescriptionToFormat(formatDesc); !format.empty()) {
        LevelManager::SetDisplayFormat(format);
    } else {
        Platform::Log::Warning("No number format is described as \"" + formatDesc + "\"; the format stays");
    }
    UIScreen::CloseScreenOf(*this);
}
