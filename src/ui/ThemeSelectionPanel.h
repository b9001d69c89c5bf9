#pragma once

#include "platform/core/Component.h"
#include "ui/ThemeManager.h"

#include <string>
#include <vector>

namespace Platform {
class Engine;
}

class SelectOptionListPanel;

// Fills the theme picker with the settings' names in the selected language (dark, light, as
// the system), refills it when the language changes, and sets the confirmed one.
class ThemeSelectionPanel : public Platform::Component {
public:
    SelectOptionListPanel* selectOptionListPanel = nullptr;

    // The setting's name in the selected language; its key without a localization service.
    static std::string SettingName(const Platform::Engine& engine, ThemeSetting setting);

    void FillOptions();
    void SettingSelected(const std::string& name);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> options;
};
