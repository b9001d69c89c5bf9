/*
 * Loads the language files, picks the language to show and answers text lookups.
 * InitializationOperation just notes the frame; a later Update runs LoadLocales, which fills
 * locales and files together, then RestoreSelection, which chooses among them, and then finishes
 * the operation. GetString searches the requested language, then the default one, and ends with
 * the entry name. Until the files are loaded, lookups therefore return entry names.
 */
#include "platform/i18n/LocalizationService.h"

#include "platform/assets/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>

namespace Platform {

LocalizationService::LocalizationService(Engine& engine_, std::filesystem::path localeDirectory)
    : engine(engine_), directory(std::move(localeDirectory)) {}

AsyncOperation LocalizationService::InitializationOperation() {
    if (!initializationStarted) {
        initializationStarted = true;
        startFrame = engine.GetTime().FrameCount();
    }
    return initialization;
}

void LocalizationService::Update() {
    // The load waits until the frame count has passed that of the request: asked for at 7, it runs
    // at 8 or later. Once the operation is done, Update returns here.
    if (!initializationStarted || initialization.IsDone() || engine.GetTime().FrameCount() <= startFrame) {
        return;
    }
    // LoadLocales must come first, since RestoreSelection searches the list it fills.
    LoadLocales();
    RestoreSelection();
    const bool hasDefault = files.contains(DefaultLocaleCode);
    if (!hasDefault) {
        Log::Error("The default language (" + std::string(DefaultLocaleCode) +
                   ".json) could not be loaded; missing texts show as their entry names");
    }
    initialization.Finish(hasDefault);
}

void LocalizationService::LoadLocales() {
    std::error_code error;
    const std::vector<std::filesystem::path> paths = AssetFiles::Files(directory, ".json", error);
    if (error) {
        // The error does not end the load: the loop below still runs over whatever paths came
        // back.
        Log::Error("The locale directory " + directory.string() + " cannot be read: " + error.message());
    }
    for (const auto& path : paths) {
        const std::string code = path.stem().string();
        const std::optional<std::string> text = AssetFiles::ReadText(path);
        if (!text) {
            Log::Error("Locale file " + path.filename().string() + " cannot be read; the language is left out");
            continue;
        }
        std::optional<LocaleFile> file = LocaleFile::Parse(*text, code);
        if (!file) {
            Log::Error("Locale file " + path.filename().string() + " is damaged; the language is left out");
            continue;
        }
        // The name is copied before the file is moved into the map; in the other order, it would
        // be read from a moved-from object.
        locales.push_back(Locale{code, file->Name()});
        files.emplace(code, std::move(*file));
    }
}

// Neither stores the pick nor fires OnSelectedLocaleChanged, so a language taken from the system
// is worked out again at each start until one is stored.
void LocalizationService::RestoreSelection() {
    const std::string stored = engine.Settings().GetString(SelectedLocaleKey);
    if (const Locale* locale = FindLocale(stored)) {
        selected = *locale;
        return;
    }
    if (!stored.empty()) {
        // The stored choice stays as it is: a later version may ship the language again.
        Log::Warning("The stored language \"" + stored + "\" is not available; using the default language");
    }
    if (const Locale* system = MatchSystemLanguage(engine.GetApplication().SystemLanguage)) {
        selected = *system;
    } else if (const Locale* fallback = FindLocale(DefaultLocaleCode)) {
        selected = *fallback;
    } else if (!locales.empty()) {
        // The first in file-name order. With no locales at all, selected keeps the value it had.
        selected = locales.front();
    }
}

// The pointer leads into the locales vector, so adding a locale could leave it dangling.
const Locale* LocalizationService::FindLocale(std::string_view code) const {
    const auto it = std::find_if(locales.begin(), locales.end(), [&](const Locale& l) { return l.code == code; });
    return it == locales.end() ? nullptr : &*it;
}

namespace {

// "pt_BR.UTF-8@euro" -> "pt-br": the language and region, lower case, joined by a hyphen.
std::string LanguageTag(std::string_view text) {
    // Without a "." or "@" the search gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find_first_of(".@"));
    std::string tag;
    for (const char c : text) {
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

// A tag without a hyphen is returned whole. The result is a view into tag, which must outlive it.
std::string_view Language(std::string_view tag) { return tag.substr(0, tag.find('-')); }

} // namespace

const Locale* LocalizationService::MatchSystemLanguage(std::string_view systemLanguage) const {
    const std::string wanted = LanguageTag(systemLanguage);
    if (wanted.empty()) {
        return nullptr;
    }
    const auto byTag =
        std::find_if(locales.begin(), locales.end(), [&](const Locale& l) { return LanguageTag(l.code) == wanted; });
    if (byTag != locales.end()) {
        return &*byTag;
    }
    // With no exact match, the first listed locale of the same language wins: "pt-PT" finds
    // "pt-BR" when that is the first Portuguese one.
    const auto byLanguage = std::find_if(locales.begin(), locales.end(), [&](const Locale& l) {
        const std::string tag = LanguageTag(l.code);
        return Language(tag) == Language(wanted);
    });
    return byLanguage == locales.end() ? nullptr : &*byLanguage;
}

void LocalizationService::SetSelectedLocale(const Locale& locale) {
    // From here on the service's own Locale is used, so a caller needs just the right code; the
    // name comes from the loaded file.
    const Locale* known = FindLocale(locale.code);
    if (!known) {
        Log::Warning("The language \"" + locale.code + "\" is not available and cannot be selected");
        return;
    }
    if (*known == selected) {
        return;
    }
    selected = *known;
    // A failed write does not undo the selection, and the listeners are still told.
    if (!engine.Settings().SetString(SelectedLocaleKey, selected.code)) {
        Log::Error("The chosen language could not be stored; it applies until the app ends");
    }
    // Fired last, so that a callback asking for texts already gets them in the new language.
    OnSelectedLocaleChanged.Fire(selected);
}

// Gives nullptr both for a language that is not loaded and for a text it lacks, so GetString
// treats the two alike.
const std::string* LocalizationService::Lookup(std::string_view code, std::string_view table,
                                               std::string_view entry) const {
    const auto file = files.find(code);
    return file == files.end() ? nullptr : file->second.Find(table, entry);
}

std::string LocalizationService::GetString(std::string_view table, std::string_view entry) const {
    return GetString(table, entry, selected);
}

std::string LocalizationService::GetString(std::string_view table, std::string_view entry, const Locale& locale) const {
    if (const std::string* text = Lookup(locale.code, table, entry)) {
        return *text;
    }
    const std::string name = std::string(table) + "/" + std::string(entry);
    // When the default language itself was asked for, a second lookup would only miss again.
    if (locale.code != DefaultLocaleCode) {
        if (const std::string* text = Lookup(DefaultLocaleCode, table, entry)) {
            // The key joins language and text, so "pl:Menu/Start" is logged once however often it
            // is looked up, while "de:Menu/Start" still gets its own warning.
            WarnOnce(locale.code + ":" + name,
                     "No text \"" + name + "\" in " + locale.name + "; using the default language");
            return *text;
        }
    }
    WarnOnce(locale.code + ":" + name, "No text \"" + name + "\" in any language; showing the entry name");
    return std::string(entry);
}

std::string LocalizationService::Resolve(const LocalizedString& text) const {
    if (text.IsEmpty()) {
        Log::Warning("A localized text reference names no table or entry");
        return {};
    }
    if (!text.localeOverride) {
        return GetString(text.table, text.entry);
    }
    if (const Locale* locale = FindLocale(*text.localeOverride)) {
        return GetString(text.table, text.entry, *locale);
    }
    // The override is not an available language, so a stand-alone Locale is made with the code as
    // its name. GetString finds no file for it, takes the default language and can still name the
    // code in its warning.
    return GetString(text.table, text.entry, Locale{*text.localeOverride, *text.localeOverride});
}

// insert reports true just for a new key. The set is mutable because the const lookups record
// their warnings in it.
void LocalizationService::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned.insert(key).second) {
        Log::Warning(message);
    }
}

} // namespace Platform
