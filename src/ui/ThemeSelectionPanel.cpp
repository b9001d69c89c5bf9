#include "ui/ThemeSelectionPanel.h"

#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "ui/SelectOptionListPanel.h"
#include "ui/UIScreen.h"

#include <algorithm>
#include <array>

using Platform::LocalizationService;

namespace {

// In the order of ThemeSetting.
constexpr std::array<const char*, 3> kSettingKeys{"Dark", "Light", "System"};

} // namespace

std::string ThemeSelectionPanel::SettingName(const Platform::Engine& engine, ThemeSetting setting) {
    const char* key = kSettingKeys.at(static_cast<size_t>(setting));
    const auto* service = engine.GetModule<LocalizationService>();
    return service ? service->GetString("Theme", key) : std::string(key);
}

void ThemeSelectionPanel::Start() {
    FillOptions();
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
        service->OnSelectedLocaleChanged.Add(this, [this](const Platform::Locale&) { FillOptions(); });
    }
}

void ThemeSelectionPanel::OnDestroy() {
    if (auto* service = GetEngine().GetModule<LocalizationService>()) {
        service->OnSelectedLocaleChanged.Remove(this);
    }
}

void ThemeSelectionPanel::FillOptions() {
    options.clear();
    for (size_t setting = 0; setting < kSettingKeys.size(); ++setting) {
        options.push_back(SettingName(GetEngine(), static_cast<ThemeSetting>(setting)));
    }
    if (selectOptionListPanel) {
        selectOptionListPanel->Fill(
            options, [this](const std::string& name) { SettingSelected(name); },
            SettingName(GetEngine(), ThemeManager::Setting()));
    }
}

void ThemeSelectionPanel::SettingSelected(const std::string& name) {
    const auto it = std::find(options.begin(), options.end(), name);
    if (it != options.end()) {
        ThemeManager::SetSetting(static_cast<ThemeSetting>(it - options.begin()));
    }
    UIScreen::CloseScreenOf(*this);
}
