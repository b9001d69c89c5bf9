#pragma once

#include "ui/ChoiceSelectionPanel.h"
#include "ui/ThemeManager.h"

// The theme picker: the settings' names in the selected language (dark, light, as the system);
// a confirmed one becomes the setting.
class ThemeSelectionPanel : public ChoiceSelectionPanel {
public:
    ThemeSelectionPanel();

    // The setting's name in the selected language; its key without a localization service.
    static std::string SettingName(const Platform::Engine& engine, ThemeSetting setting);

protected:
    int Chosen() const override { return static_cast<int>(ThemeManager::Setting()); }
    void Choose(int index) override { ThemeManager::SetSetting(static_cast<ThemeSetting>(index)); }
};
