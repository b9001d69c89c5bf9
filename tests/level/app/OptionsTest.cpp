/*
 * Tests the limits of the command-line options and the environment lookups behind the system
 * language and colour scheme, each from a table of cases. Option cases go through
 * ParseCommandLine, whose returned status and error output are checked. The language and colour
 * tests rewrite process-wide environment variables, so they save the earlier values and put them
 * back afterwards.
 */
#include "app/runner/Options.h"
#include "level/sensing/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One option and one value to try; accepted means that parsing returns no exit status, otherwise
// it has to return 2.
struct Limit {
    const char* name;
    const char* option;
    const char* value;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the option and value of a failing
// case instead of its raw bytes.
void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.option << ' ' << limit.value; }

class OptionLimit : public ::testing::TestWithParam<Limit> {};

// Each limit just inside and just outside: a value inside runs, one outside ends the run with
// status 2 and a message that names the option.
TEST_P(OptionLimit, HoldsAtItsEdge) {
    const Limit& limit = GetParam();
    // These strings own the buffers that argv points into, so they have to stay alive and
    // unchanged until parsing is done.
    std::vector<std::string> words = {"spirit-level", "--headless", limit.option, limit.value};
    std::vector<char*> argv;
    // By reference: the buffer of a copy would be gone after each pass and leave argv dangling.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    App::Options options;
    ::testing::internal::CaptureStderr();
    // Only this call runs while stderr is captured, so errors holds just what parsing wrote, and
    // an unexpected refusal can show it.
    const std::optional<int> status = App::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    if (limit.accepted) {
        EXPECT_EQ(status, std::nullopt) << errors;
    } else {
        EXPECT_EQ(status, 2);
        // The colon belongs to the check: a refused --dpi has to write "--dpi:" somewhere in its
        // message.
        EXPECT_NE(errors.find(std::string(limit.option) + ":"), std::string::npos) << errors;
    }
}

// Numeric limits are tried on both sides of the edge: --fps takes 1 and 1000 but refuses 0 and
// 1001. Fractions such as 0.99 for --rate come close to the edge without reaching it. The junk
// cases show that a value must be consumed whole, so 1080x2400x fails although both of its numbers
// are within the size limits.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, OptionLimit,
    ::testing::Values(
        Limit{"DpiZero", "--dpi", "0", false}, Limit{"DpiJustAboveZero", "--dpi", "0.01", true},
        Limit{"DpiHighest", "--dpi", "100000", true}, Limit{"DpiTooHigh", "--dpi", "100000.5", false},
        Limit{"FpsZero", "--fps", "0", false}, Limit{"FpsLowest", "--fps", "1", true},
        Limit{"FpsHighest", "--fps", "1000", true}, Limit{"FpsTooHigh", "--fps", "1001", false},
        Limit{"RateTooLow", "--rate", "0.99", false}, Limit{"RateLowest", "--rate", "1", true},
        Limit{"RateHighest", "--rate", "10000", true}, Limit{"RateTooHigh", "--rate", "10000.5", false},
        Limit{"NoiseNegative", "--sensor-noise", "-0.01", false}, Limit{"NoiseNone", "--sensor-noise", "0", true},
        Limit{"NoiseHighest", "--sensor-noise", "10", true}, Limit{"NoiseTooHigh", "--sensor-noise", "10.01", false},
        Limit{"DurationNegative", "--duration", "-0.01", false}, Limit{"DurationNone", "--duration", "0", true},
        Limit{"DurationLongest", "--duration", "10000000", true},
        Limit{"DurationTooLong", "--duration", "10000000.5", false}, Limit{"SizeNoWidth", "--size", "0x2400", false},
        Limit{"SizeNoHeight", "--size", "1080x0", false}, Limit{"SizeSmallest", "--size", "1x1", true},
        Limit{"SizeLargest", "--size", "8192x8192", true}, Limit{"SizeTooWide", "--size", "8193x2400", false},
        Limit{"SizeTooHigh", "--size", "1080x8193", false}, Limit{"SizeTrailingJunk", "--size", "1080x2400x", false},
        Limit{"PoseStrongest", "--pose", "1000,-1000,0", true}, Limit{"PoseTooStrong", "--pose", "0,0,-1000.1", false},
        Limit{"PoseTrailingJunk", "--pose", "0,0,-1x", false}, Limit{"PoseTrailingComma", "--pose", "0,0,-1,", false},
        Limit{"BiasTrailingJunk", "--sensor-bias", "0,0,0.1g", false},
        Limit{"ScreenshotAtTheStart", "--screenshot", "0:a.png", true},
        Limit{"ScreenshotBeforeTheStart", "--screenshot", "-0.01:a.png", false},
        Limit{"ScreenshotLatest", "--screenshot", "10000000:a.png", true},
        Limit{"ScreenshotTooLate", "--screenshot", "10000000.5:a.png", false},
        Limit{"ScreenshotWithoutFile", "--screenshot", "1:", false},
        Limit{"ScreenshotWithoutTime", "--screenshot", ":a.png", false},
        Limit{"ScreenshotEmpty", "--screenshot", "", false}, Limit{"SystemThemeLight", "--system-theme", "light", true},
        Limit{"SystemThemeOther", "--system-theme", "Light", false}),
    CaseName());

// Values for the three locale variables, where nullptr means unset, as distinct from set but
// empty. The expected text is the winning value unaltered, with an encoding suffix such as .UTF-8
// kept.
struct Environment {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

void PrintTo(const Environment& e, std::ostream* out) { *out << e.name; }

// Saves the variables in the constructor and restores them in the destructor, so a case's changes
// do not reach later tests even when its expectation fails.
class SystemLanguage : public ::testing::TestWithParam<Environment> {
protected:
    // The saved values and the test's own array are matched to these names by index, so all three
    // must keep the same order.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    SystemLanguage() {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // Copied at once, since a later setenv may invalidate the pointer that getenv
            // returned; nullopt records that the variable was unset.
            saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~SystemLanguage() override {
        for (size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]) {
                setenv(kVariables[i], saved[i]->c_str(), 1);
            } else {
                // Removed rather than set to an empty string, so that the environment ends exactly
                // as it began.
                unsetenv(kVariables[i]);
            }
        }
    }

private:
    std::vector<std::optional<std::string>> saved;
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty wins, as in every program
// that follows the C library's rules.
TEST_P(SystemLanguage, FollowsThePrecedenceOfTheLocaleVariables) {
    const Environment& e = GetParam();
    const char* values[] = {e.lcAll, e.lcMessages, e.lang};
    for (int i = 0; i < 3; ++i) {
        if (values[i]) {
            setenv(kVariables[i], values[i], 1);
        } else {
            unsetenv(kVariables[i]);
        }
    }
    EXPECT_EQ(App::SystemLanguageFromEnvironment(), e.expected);
}

// EmptyLcAll shows an empty LC_ALL being passed over, so that LC_MESSAGES gives fr_FR. None
// expects an empty result rather than a default language.
INSTANTIATE_TEST_SUITE_P(Variables, SystemLanguage,
                         ::testing::Values(Environment{"AllThree", "de_DE.UTF-8", "fr_FR", "pl_PL", "de_DE.UTF-8"},
                                           Environment{"AllButLcAll", nullptr, "fr_FR", "pl_PL", "fr_FR"},
                                           Environment{"EmptyLcAll", "", "fr_FR", "pl_PL", "fr_FR"},
                                           Environment{"LcAllAndLang", "uk_UA", nullptr, "pl_PL", "uk_UA"},
                                           Environment{"LangOnly", nullptr, nullptr, "pl_PL", "pl_PL"},
                                           Environment{"None", nullptr, nullptr, nullptr, ""}),
                         CaseName());

// The desktop's scheme: the option when given, else GTK_THEME's variant, else dark.
TEST(SystemColorScheme, TakesTheOptionThenGtkThemeThenDark) {
    struct Case {
        const char* option;
        const char* gtkTheme; // nullptr: unset
        Platform::ColorScheme expected;
    };
    // Adwaita:dark and Arc-Dark both count as dark, while Breeze:darker is light: a variant that
    // merely begins with dark does not count. An empty GTK_THEME gives the same result as an unset
    // one. The last two rows set the option against the theme to show that the option wins.
    const Case cases[] = {
        {"", nullptr, Platform::ColorScheme::Dark},
        {"", "", Platform::ColorScheme::Dark},
        {"", "Adwaita:dark", Platform::ColorScheme::Dark},
        {"", "Adwaita", Platform::ColorScheme::Light},
        {"", "Arc-Dark", Platform::ColorScheme::Dark},
        {"", "Breeze:darker", Platform::ColorScheme::Light},
        {"light", "Adwaita:dark", Platform::ColorScheme::Light},
        {"dark", "Adwaita", Platform::ColorScheme::Dark},
    };
    const char* before = std::getenv("GTK_THEME");
    // Kept as a copy, because the loop below overwrites the variable.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    for (const Case& c : cases) {
        if (c.gtkTheme) {
            setenv("GTK_THEME", c.gtkTheme, 1);
        } else {
            unsetenv("GTK_THEME");
        }
        EXPECT_EQ(App::SystemColorScheme(c.option), c.expected)
            << "--system-theme " << c.option << ", GTK_THEME " << (c.gtkTheme ? c.gtkTheme : "unset");
    }
    // The loop uses EXPECT, which does not return on failure, so this restore runs after failing
    // cases too.
    if (saved) {
        setenv("GTK_THEME", saved->c_str(), 1);
    } else {
        unsetenv("GTK_THEME");
    }
}

} // namespace
