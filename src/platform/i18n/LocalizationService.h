#pragma once

#include "platform/assets/AsyncOperation.h"
#include "platform/core/CallbackList.h"
#include "platform/core/EngineModule.h"
#include "platform/i18n/Locale.h"
#include "platform/i18n/LocaleFile.h"
#include "platform/i18n/LocalizedString.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Engine;

// The app's texts in every language it ships, one file per language in a locale directory
// (assets/locales/). Initialisation loads them on a frame after it was asked for and restores
// the language chosen before, or on a first start the system's language (the application's
// SystemLanguage) when the app has it; texts missing in the selected language come from English, and
// failing that are shown as their entry names, with a log line.
class LocalizationService : public EngineModule {
public:
    static constexpr std::string_view SelectedLocaleKey = "selected-locale";
    static constexpr std::string_view DefaultLocaleCode = "en";

    LocalizationService(Engine& engine, std::filesystem::path localeDirectory);

    // Starts the initialisation on the first call. It succeeds when the default language
    // loaded; otherwise the app still runs, with texts shown as entry names where missing.
    AsyncOperation InitializationOperation();

    // In file-name order, without the files that could not be read.
    const std::vector<Locale>& AvailableLocales() const { return locales; }
    const Locale* FindLocale(std::string_view code) const;
    // The available locale for a system language such as "pl-PL", "pt_BR.UTF-8" or "de": the
    // same language and region first, then the same language; nullptr when none.
    const Locale* MatchSystemLanguage(std::string_view systemLanguage) const;
    const Locale& SelectedLocale() const { return selected; }
    // Selects a locale of AvailableLocales, stores the choice and fires OnSelectedLocaleChanged
    // when it changed. Anything else is logged and ignored.
    void SetSelectedLocale(const Locale& locale);
    CallbackList<const Locale&> OnSelectedLocaleChanged;

    std::string GetString(std::string_view table, std::string_view entry) const;
    std::string GetString(std::string_view table, std::string_view entry, const Locale& locale) const;
    // The text for the reference's override locale when it has one, else the selected locale.
    std::string Resolve(const LocalizedString& text) const;

    void Update() override;

private:
    void LoadLocales();
    void RestoreSelection();
    const std::string* Lookup(std::string_view code, std::string_view table, std::string_view entry) const;
    void WarnOnce(const std::string& key, const std::string& message) const;

    Engine& engine;
    std::filesystem::path directory;
    AsyncOperation initialization;
    bool initializationStarted = false;
    long startFrame = 0;
    std::vector<Locale> locales;
    std::map<std::string, LocaleFile, std::less<>> files;
    Locale selected{std::string(DefaultLocaleCode), "English"};
    mutable std::set<std::string> warned;
};

} // namespace Platform
