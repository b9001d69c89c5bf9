#pragma once

#include "platform/core/Application.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

// The user's choice of look; its stored values.
enum class ThemeSetting { Dark = 0, Light = 1, System = 2 };

// The theme in force: the stored setting, or with System the device's colour scheme, followed
// while the app runs. The setting is persisted under ThemeKey.
class ThemeManager : public Platform::Component {
public:
    static inline Platform::Ref<ThemeManager> Instance;
    static constexpr std::string_view ThemeKey = "Theme";
    // Fired when the theme in force changes; when the setting does.
    static inline Platform::CallbackList<> OnThemeChange;
    static inline Platform::CallbackList<> OnSettingChange;

    static ThemeSetting Setting() { return setting; }
    // Persists the setting and applies it.
    static void SetSetting(ThemeSetting value);
    // The theme in force: Light or Dark.
    static Platform::ColorScheme Applied() { return applied; }

protected:
    // Reads the setting; a stored value that is no setting is logged and counts as dark, and
    // stays stored as it was.
    void Awake() override;
    // Follows the device's scheme.
    void Update() override;

private:
    // Puts in force the theme the setting and the device's scheme give.
    void Apply();

    static inline ThemeSetting setting = ThemeSetting::Dark;
    static inline Platform::ColorScheme applied = Platform::ColorScheme::Dark;
};
