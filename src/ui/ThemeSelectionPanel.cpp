/*
 * Supplies the shared choice panel with the theme's name keys, whose positions must match the
 * enum's values.
 */
#include "ui/ThemeSelectionPanel.h"

#include <array>

namespace {

// In the order of ThemeSetting.
constexpr std::array<const char*, 3> kSettingKeys{"Dark", "Light", "System"};

} // namespace

ThemeSelectionPanel::ThemeSelectionPanel() : ChoiceSelectionPanel("Theme", kSettingKeys) {}

std::string ThemeSelectionPanel::SettingName(const Platform::Engine& engine, ThemeSetting setting) {
    // System, value 2, picks the third key; at throws for a value beyond the array.
    return Name(engine, "Theme", kSettingKeys.at(static_cast<size_t>(setting)));
}
