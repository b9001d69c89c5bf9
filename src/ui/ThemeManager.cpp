/*
 * Keeps the choice and the theme derived from it in static fields, so both can be read without an
 * instance. Awake loads the choice, SetSetting replaces it, and both end in Apply, which passes
 * the result to the application and fires OnThemeChange only on a difference.
 */
#include "ui/ThemeManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <limits>
#include <string>

using Platform::ColorScheme;

namespace {

constexpr int kNotStored = std::numeric_limits<int>::min();

} // namespace

void ThemeManager::Awake() {
    Instance = this;
    const Platform::SettingsStore& store = GetEngine().Settings();
    // A value of another type reads as the default, which no theme has.
    const int stored = store.GetInt(ThemeKey, kNotStored);
    // A missing key and a value of another type both read as kNotStored; HasKey tells them apart,
    // so that a first run logs no warning.
    if (stored == kNotStored && !store.HasKey(ThemeKey)) {
        setting = ThemeSetting::Dark;
    } else if (stored < static_cast<int>(ThemeSetting::Dark) || stored > static_cast<int>(ThemeSetting::System)) {
        const std::string what = stored == kNotStored ? "no number" : std::to_string(stored);
        Platform::Log::Warning(std::string(ThemeKey) + " holds " + what + ", which is no theme; the level stays dark");
        setting = ThemeSetting::Dark;
    } else {
        setting = static_cast<ThemeSetting>(stored);
    }
    Apply();
}

void ThemeManager::Update() {
    // Only the System choice can give a new theme without a call to SetSetting, so only it is
    // polled.
    if (setting == ThemeSetting::System) {
        Apply();
    }
}

void ThemeManager::SetSetting(ThemeSetting value) {
    setting = value;
    if (!Instance || !Instance->GetEngine().Settings().SetInt(ThemeKey, static_cast<int>(value))) {
        Platform::Log::Warning("The theme could not be stored; it holds for this run only");
    }
    // Fired before Apply, so listeners here still read the previous theme from Applied; those that
    // need the new one belong on OnThemeChange.
    OnSettingChange.Fire();
    if (Instance) {
        Instance->Apply();
    }
}

void ThemeManager::Apply() {
    Platform::Application& application = GetEngine().GetApplication();
    const ColorScheme wanted = setting == ThemeSetting::Light    ? ColorScheme::Light
                               : setting == ThemeSetting::System ? application.SystemColorScheme
                                                                 : ColorScheme::Dark;
    application.ShownColorScheme = wanted;
    if (wanted != applied) {
        // Stored before firing, so that listeners read the new theme from Applied.
        applied = wanted;
        OnThemeChange.Fire();
    }
}
