#include "ui/ThemeDisplayText.h"

#include "ui/ThemeManager.h"
#include "ui/ThemeSelectionPanel.h"

ThemeDisplayText::ThemeDisplayText() : SettingText(ThemeManager::OnThemeChange) {}

std::string ThemeDisplayText::Text() const {
    return ThemeSelectionPanel::SettingName(GetEngine(), ThemeManager::Setting());
}
