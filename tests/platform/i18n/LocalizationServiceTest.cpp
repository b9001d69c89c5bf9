/*
 * Runs the localization service inside an engine and checks how it finds locale files, chooses a
 * language, looks up texts and copes with damaged or absent files. Loading completes in a Tick
 * after the module is added, so a stored or system language has to be set before that and the
 * results read afterwards. Small locale files in a scratch directory serve for most cases, while
 * the shipped locales are read where their own content matters.
 */
#include "platform/i18n/LocalizationService.h"
#include "platform/assets/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/i18n/LocaleFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Platform;

namespace {

namespace fs = std::filesystem;

class LocalizationServiceTest : public ::testing::Test {
protected:
    // The overload with an error code reports a failed removal instead of throwing from the
    // destructor. In tests that made no directory the path is empty and nothing is removed.
    ~LocalizationServiceTest() override {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }

    // A locale directory of its own, with these files (name → content).
    fs::path Directory(const std::map<std::string, std::string>& files) {
        // Process id and test name together keep parallel runs out of each other's directory;
        // removing it first clears what an earlier run may have left under the same name.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = fs::temp_directory_path() /
                  ("spirit-locales-" + std::to_string(::getpid()) + "-" + std::string(info->name()));
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        for (const auto& [name, content] : files) {
            std::ofstream(scratch / name) << content;
        }
        return scratch;
    }
    // Loading finishes in the tick here, so whatever the service should find at start must be set
    // before this call. The operation is kept for tests that look at its status.
    LocalizationService& Start(const fs::path& directory) {
        LocalizationService& service = engine.AddModule<LocalizationService>(engine, directory);
        operation = service.InitializationOperation();
        engine.Tick(0.1f);
        return service;
    }

    Engine engine;
    AsyncOperation operation;
    fs::path scratch;
};

// Keeps the order of AvailableLocales, so comparing the result also checks that locales come
// sorted by code, however the files were listed.
std::vector<std::string> Codes(const LocalizationService& service) {
    std::vector<std::string> codes;
    for (const Locale& l : service.AvailableLocales()) {
        codes.push_back(l.code + "=" + l.name);
    }
    return codes;
}

const char* const English = R"({"name":"English","tables":{"T":{"a":"A","b":"B"}}})";
// Has no b, so asking for that text in Polish goes through the fallback.
const char* const Polish = R"({"name":"Polski","tables":{"T":{"a":"PA"}}})";

} // namespace

TEST_F(LocalizationServiceTest, InitialisationCompletesOnALaterFrame) {
    auto& service = engine.AddModule<LocalizationService>(engine, AssetFiles::DefaultDirectory() / "locales");
    const AsyncOperation op = service.InitializationOperation();
    EXPECT_FALSE(op.IsDone());
    engine.Tick(0.1f);
    EXPECT_TRUE(op.Succeeded());
    EXPECT_EQ(Codes(service), (std::vector<std::string>{"de=Deutsch", "en=English", "es=Español", "fr=Français",
                                                        "pl=Polski", "pt-BR=Português (Brasil)", "uk=Українська"}));
    EXPECT_EQ(service.SelectedLocale().code, "en");
    EXPECT_EQ(service.GetString("SlopeUnit", "Degree"), "Degrees");
    EXPECT_EQ(service.GetString("SlopeUnit", "Degree", *service.FindLocale("pl")), "Stopnie");
}

// The page's program has no file system: its locales are compiled in, and only those of the
// directory asked for, with the locale extension, count.
TEST_F(LocalizationServiceTest, LocalesCompiledInAreReadInPlaceOfTheDisk) {
    const std::string english = English, polish = Polish;
    const AssetFiles::EmbeddedFile files[] = {
        {"/compiled/locales/pl.json", polish},
        {"/compiled/locales/en.json", english},
        {"/compiled/locales/notes.txt", "not a locale"},
        {"/compiled/other/fr.json", R"({"name":"Français","tables":{"T":{"a":"FA"}}})"},
    };
    AssetFiles::Embed(files);
    LocalizationService& service = Start("/compiled/locales");
    // The embedded files are shared by the whole process, so they are withdrawn once loading is
    // done; otherwise later tests would not read the disk. The lookups below work from what the
    // service has already parsed.
    AssetFiles::Embed({});
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_EQ(Codes(service), (std::vector<std::string>{"en=English", "pl=Polski"}));
    EXPECT_EQ(service.GetString("T", "a", *service.FindLocale("pl")), "PA");
    std::error_code error;
    EXPECT_EQ(AssetFiles::Files("/compiled/locales", ".json", error), std::vector<fs::path>{})
        << "the disk again once nothing is compiled in";
    EXPECT_TRUE(error);
}

TEST_F(LocalizationServiceTest, ALocaleChangeReachesSubscribersAndIsStored) {
    auto& service = Start(Directory({{"en.json", English}, {"pl.json", Polish}}));
    std::vector<std::string> seen;
    service.OnSelectedLocaleChanged.Add(this, [&](const Locale& l) { seen.push_back(l.name); });

    service.SetSelectedLocale(*service.FindLocale("pl"));
    // Selecting the current locale again must not notify anyone, so seen keeps a single entry.
    service.SetSelectedLocale(*service.FindLocale("pl"));
    EXPECT_EQ(seen, std::vector<std::string>{"Polski"});
    EXPECT_EQ(service.GetString("T", "a"), "PA");
    EXPECT_EQ(engine.Settings().GetString(LocalizationService::SelectedLocaleKey), "pl");

    LogCapture log;
    // A locale that is not available is refused with a log line, and subscribers hear nothing.
    service.SetSelectedLocale(Locale{"xx", "Nowhere"});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(log.Count("The language \"xx\" is not available and cannot be selected"), 1);
}

TEST_F(LocalizationServiceTest, TheStoredLanguageIsRestoredAtStart) {
    engine.Settings().SetString(LocalizationService::SelectedLocaleKey, "pl");
    auto& service = Start(Directory({{"en.json", English}, {"pl.json", Polish}}));
    EXPECT_EQ(service.SelectedLocale().name, "Polski");
}

TEST_F(LocalizationServiceTest, MissingTextsFallBackToEnglishThenToTheEntryName) {
    engine.Settings().SetString(LocalizationService::SelectedLocaleKey, "pl");
    auto& service = Start(Directory({{"en.json", English}, {"pl.json", Polish}}));
    LogCapture log;
    // Only English has b, and no language has c. The second request for b gives the same text
    // without a second log line.
    EXPECT_EQ(service.GetString("T", "b"), "B");
    EXPECT_EQ(service.GetString("T", "b"), "B");
    EXPECT_EQ(service.GetString("T", "c"), "c");
    EXPECT_EQ(log.Count("No text \"T/b\" in Polski; using the default language"), 1); // once
    EXPECT_EQ(log.Count("No text \"T/c\" in any language; showing the entry name"), 1);

    EXPECT_EQ(service.Resolve(LocalizedString{"T", "a"}), "PA");
    LocalizedString overridden{"T", "a"};
    // The override wins over the selected Polish, although Polish has this text too.
    overridden.localeOverride = "en";
    EXPECT_EQ(service.Resolve(overridden), "A");
    EXPECT_EQ(service.Resolve(LocalizedString{"", ""}), "");
}

TEST_F(LocalizationServiceTest, DamagedFilesAreLeftOutAndTheStoredChoiceIsKept) {
    engine.Settings().SetString(LocalizationService::SelectedLocaleKey, "pl");
    LogCapture log;
    // pl.json breaks off inside an object and de.json is valid JSON but not an object, so both
    // languages are left out. fr.json stays usable: lacking a name it goes by its code, and the
    // number under n costs only that entry.
    auto& service = Start(Directory({{"en.json", English},
                                     {"pl.json", "{\"name\":\"Polski\",\"tables\":{"},
                                     {"de.json", "[1]"},
                                     {"fr.json", R"({"tables":{"T":{"a":"FA","n":1},"U":[]}})"},
                                     {"notes.txt", "not a locale"}}));
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_EQ(Codes(service), (std::vector<std::string>{"en=English", "fr=fr"}));
    EXPECT_EQ(service.SelectedLocale().code, "en");
    // Falling back to English does not overwrite the setting, so Polish can be selected again at a
    // later start when its file is readable.
    EXPECT_EQ(engine.Settings().GetString(LocalizationService::SelectedLocaleKey), "pl");
    EXPECT_TRUE(log.Contains("Locale file pl.json is damaged; the language is left out"));
    EXPECT_TRUE(log.Contains("Locale file de.json has no \"tables\" object"));
    EXPECT_TRUE(log.Contains("Locale file fr.json: entry \"T/n\" is not a string and is left out"));
    EXPECT_TRUE(log.Contains("The stored language \"pl\" is not available; using the default language"));
}

TEST_F(LocalizationServiceTest, WithoutEnglishInitialisationFailsButTextsStillResolve) {
    LogCapture log;
    auto& service = Start(Directory({{"pl.json", Polish}}));
    // Failure here means only that English is absent: Polish is still loaded and selected, and b,
    // with no English to fall back on, shows its entry name.
    EXPECT_EQ(operation.Status(), AsyncStatus::Failed);
    EXPECT_EQ(service.SelectedLocale().code, "pl");
    EXPECT_EQ(service.GetString("T", "a"), "PA");
    EXPECT_EQ(service.GetString("T", "b"), "b");
    EXPECT_TRUE(log.Contains("The default language (en.json) could not be loaded"));

    Engine other;
    // A directory that does not exist leaves no locale at all, and lookups still answer with the
    // entry name. The second engine gives this service a start of its own.
    auto& lost = other.AddModule<LocalizationService>(other, scratch / "missing");
    const AsyncOperation op = lost.InitializationOperation();
    other.Tick(0.1f);
    EXPECT_EQ(op.Status(), AsyncStatus::Failed);
    EXPECT_TRUE(lost.AvailableLocales().empty());
    EXPECT_EQ(lost.GetString("SlopeUnit", "Degree"), "Degree");
    EXPECT_TRUE(log.Contains("cannot be read"));
}

// A text missing in a shipped language would show in English there.
TEST(ShippedLocales, EveryLanguageHasEveryEnglishText) {
    const std::filesystem::path directory = AssetFiles::DefaultDirectory() / "locales";
    // Parses the file directly instead of asking the service, whose fallback to English would hide
    // a missing text. The file name without its extension serves as the code.
    const auto read = [&](const std::filesystem::path& file) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return LocaleFile::Parse(text, file.stem().string());
    };
    const std::optional<LocaleFile> english = read(directory / "en.json");
    ASSERT_TRUE(english);
    // Every entry of the directory has to parse, so a stray file among the locales fails the test.
    // English is compared with itself as well, which catches its own empty texts.
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::optional<LocaleFile> locale = read(entry.path());
        ASSERT_TRUE(locale) << entry.path().filename();
        for (const auto& [table, texts] : english->Tables()) {
            for (const auto& [name, text] : texts) {
                const std::string* translated = locale->Find(table, name);
                EXPECT_TRUE(translated && !translated->empty())
                    << entry.path().filename() << ": " << table << "/" << name;
            }
        }
    }
}

TEST_F(LocalizationServiceTest, AFirstStartTakesTheSystemLanguageWithoutStoringIt) {
    // The region and encoding do not prevent a match: pl_PL.UTF-8 selects the locale pl.
    engine.GetApplication().SystemLanguage = "pl_PL.UTF-8";
    LocalizationService& service = Start(Directory({{"en.json", English}, {"pl.json", Polish}}));
    EXPECT_EQ(service.SelectedLocale().code, "pl");
    EXPECT_FALSE(engine.Settings().HasKey(LocalizationService::SelectedLocaleKey))
        << "a later change of the system's language is followed until the user chooses";
    // Letter case does not matter, so PL finds pl; a name that matches no locale gives null, not
    // the default language.
    EXPECT_EQ(service.MatchSystemLanguage("PL"), service.FindLocale("pl"));
    EXPECT_EQ(service.MatchSystemLanguage("POSIX"), nullptr);
    EXPECT_EQ(service.MatchSystemLanguage(""), nullptr);
}
