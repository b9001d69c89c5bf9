/*
 * Gives SettingText the theme's setting event to listen to and the localized name to show.
 */
#include "ui/ThemeDisplayText.h"

#include "ui/ThemeManager.h"
#include "ui/ThemeSelectionPanel.h"

ThemeDisplayText::ThemeDisplayText() : SettingText(ThemeManager::OnSettingChange) {}

std::string ThemeDisplayText::Text() const {
    return ThemeSelectionPanel::SettingName(GetEngine(), ThemeManager::Setting());
}
