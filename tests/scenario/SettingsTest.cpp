/*
 * Runs the app as a separate process on timed scripts and checks the settings in its per-frame
 * trace and in the settings database it leaves behind. RunScript writes the script, starts the
 * runner and loads the trace. The ScratchDir carries the state: a second RunScript on the same
 * folder is a restart with the stored settings kept, and a new folder is a first start. Where a
 * test needs a history of earlier starts, it plants the count through Store before the first run.
 */
#include "HeadlessRun.h"
#include "ScratchDir.h"

#include "platform/backends/native/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

// The settings pickers, the averaging-time slider, the language and the rating prompt, driven
// through the runner as a program, restarts included.
namespace {

// Tilted 30 degrees about the horizontal axis: 57.735 percent.
constexpr const char* kPose = "--pose 0,-0.5,-0.8660254";
// Ends with a newline so that a test can append its own script lines directly.
constexpr const char* kOpenSettings = "1.0 tap menuButton\n";

struct SettingsRun {
    RunResult run;
    std::vector<nlohmann::json> trace;
    // At turns seconds into a trace entry with this rate, so it must match the run's --fps:
    // At(2.5) is entry 149 at 60 frames a second, At(98.2) entry 981 at 10.
    int fps = 60;

    // The frame that ends at t.
    const nlohmann::json& At(double t) const { return trace.at(static_cast<size_t>(std::lround(t * fps)) - 1); }
    const nlohmann::json& Last() const { return trace.back(); }
    // Every link opened during the run, in order.
    std::vector<std::string> Opened() const {
        // Joins the lists of all frames without removing duplicates, so a link opened twice counts
        // twice.
        std::vector<std::string> links;
        for (const nlohmann::json& frame : trace) {
            for (const auto& link : frame["opened"]) {
                links.push_back(link.get<std::string>());
            }
        }
        return links;
    }
};

SettingsRun RunScript(const ScratchDir& dir, const std::string& script, double seconds, const std::string& extra = "",
                      int fps = 60) {
    WriteFile(dir / "script.txt", script);
    SettingsRun result;
    result.fps = fps;
    result.run =
        RunHeadless(dir, "--script " + (dir / "script.txt").string() + " --duration " + std::to_string(seconds) +
                             " --fps " + std::to_string(fps) + " --trace " + (dir / "t.jsonl").string() + " " + extra);
    result.trace = ReadTrace(dir / "t.jsonl");
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(result.run.status, 0) << result.run.errors;
    return result;
}

// The folder is made first because SQLite creates a missing database file but not the directory it
// belongs in.
Platform::SqliteSettingsStore Store(const ScratchDir& dir) {
    std::filesystem::create_directories(dir / "data");
    return Platform::SqliteSettingsStore(dir / "data" / "settings.db");
}

} // namespace

TEST(Settings, PercentAndTwoDecimalsChosenInThePickersShowAtOnceAndAfterARestart) {
    ScratchDir dir;
    const SettingsRun chosen = RunScript(
        dir,
        std::string(kOpenSettings) + "1.7 tap unitButton\n2.4 tap option.1\n2.5 tap pickerConfirm\n"
                                     "3.2 tap formatButton\n3.9 tap option.2\n4.0 tap pickerConfirm\n4.6 back\n",
        5.2, kPose);
    ASSERT_FALSE(chosen.trace.empty());
    // The option was tapped at 2.4 but is not confirmed yet, so the readout still shows degrees.
    EXPECT_EQ(chosen.At(2.5)["texts"]["vertical"], "30.0°");
    EXPECT_EQ(chosen.At(2.5)["screens"], nlohmann::json::array({"settings", "unit"}));
    // The release frame after the confirm press clicks; the readout follows in that frame.
    EXPECT_EQ(chosen.At(2.55)["unit"], "Percent");
    EXPECT_EQ(chosen.At(2.55)["texts"]["vertical"], "57.7");
    EXPECT_EQ(chosen.At(3.0)["screens"], nlohmann::json::array({"settings"})) << "confirming closes the picker";
    EXPECT_EQ(chosen.At(4.05)["format"], "F2");
    EXPECT_EQ(chosen.At(4.05)["texts"]["vertical"], "57.74");
    EXPECT_EQ(chosen.Last()["screens"], nlohmann::json::array());

    // With an empty script on the same folder, the choices can only come from the stored settings.
    const SettingsRun restarted = RunScript(dir, "", 1.5, kPose);
    EXPECT_EQ(restarted.Last()["unit"], "Percent");
    EXPECT_EQ(restarted.Last()["format"], "F2");
    EXPECT_EQ(restarted.Last()["texts"]["vertical"], "57.74");
}

// Confirming on the reopened picker applies what it highlights: the option in force again.
TEST(Settings, AHighlightClosedWithBackChangesNothing) {
    ScratchDir dir;
    // Option 2 is highlighted and abandoned at 2.6. Had that highlight survived the closing, the
    // confirm at 4.0 would apply it.
    const SettingsRun run = RunScript(dir,
                                      std::string(kOpenSettings) + "1.7 tap unitButton\n2.4 tap option.2\n2.6 back\n"
                                                                   "3.3 tap unitButton\n4.0 tap pickerConfirm\n",
                                      4.6, kPose);
    EXPECT_EQ(run.At(2.8)["screens"], nlohmann::json::array({"settings"}));
    EXPECT_EQ(run.At(4.5)["screens"], nlohmann::json::array({"settings"}));
    for (const nlohmann::json& frame : run.trace) {
        ASSERT_EQ(frame["unit"], "Degree") << "t " << frame["t"];
    }
    EXPECT_EQ(run.Last()["texts"]["vertical"], "30.0°");
}

TEST(Settings, TheFirstStartFollowsTheSystemLanguageAndAChosenOneStays) {
    struct Case {
        const char* system;
        const char* expected;
    };
    // Hyphen, underscore and encoding suffix are all accepted. Portuguese of another region gets
    // pt-BR, and a language the app lacks gets English.
    for (const Case& c : {Case{"pl-PL", "pl"}, Case{"pt_BR.UTF-8", "pt-BR"}, Case{"pt_PT", "pt-BR"},
                          Case{"uk_UA.UTF-8", "uk"}, Case{"C", "en"}, Case{"ja-JP", "en"}}) {
        // A new folder per case, since a start on a used one would no longer be a first start.
        ScratchDir dir;
        const SettingsRun run = RunScript(dir, "", 1.2, std::string("--locale ") + c.system);
        EXPECT_EQ(run.Last()["locale"], c.expected) << c.system;
    }

    // Deutsch is the first language of the list, sorted by code.
    ScratchDir dir;
    const SettingsRun chosen =
        RunScript(dir, std::string(kOpenSettings) + "1.7 tap languageButton\n2.4 tap option.0\n2.5 tap pickerConfirm\n",
                  3.0, "--locale uk-UA");
    EXPECT_EQ(chosen.At(2.4)["locale"], "uk");
    EXPECT_EQ(chosen.Last()["locale"], "de");
    EXPECT_EQ(chosen.Last()["screens"], nlohmann::json::array({"settings"}));
    // The system language is still Ukrainian here, so German can only come from the stored choice.
    const SettingsRun restarted = RunScript(dir, "", 1.2, "--locale uk-UA");
    EXPECT_EQ(restarted.Last()["locale"], "de") << "the user's choice outlives the system's language";
}

// Dragged along the track the value follows the finger; across it the list scrolls instead.
TEST(Settings, TheAveragingTimeFollowsASidewaysDragOnlyAndPersists) {
    ScratchDir dir;
    const SettingsRun vertical =
        RunScript(dir, std::string(kOpenSettings) + "1.7 drag calcTimeSlider 0 300 0.3\n", 2.5, kPose);
    for (const nlohmann::json& frame : vertical.trace) {
        // Frames without a value carry null, which cannot be converted to a number.
        if (!frame["calcTime"].is_null()) {
            ASSERT_NEAR(frame["calcTime"].get<double>(), 0.4, 1e-6) << "t " << frame["t"];
        }
    }

    // Reuses the folder of the vertical drag, which is sound because that drag left 0.4 s in
    // force; the check at 1.7 confirms it.
    const SettingsRun sideways =
        RunScript(dir, std::string(kOpenSettings) + "1.7 drag calcTimeSlider 200 0 0.3\n", 2.5, kPose);
    EXPECT_NEAR(sideways.At(1.7)["calcTime"].get<double>(), 0.4, 1e-6);
    const double slid = sideways.Last()["calcTime"].get<double>();
    EXPECT_GT(slid, 0.6);
    // A value of 0.7 gives 7 and passes; 0.75 would give 7.5, which is 0.5 from the nearest whole
    // number.
    EXPECT_NEAR(slid * 10, std::round(slid * 10), 1e-4) << "whole tenths of a second";

    const SettingsRun restarted = RunScript(dir, "", 1.2, kPose);
    EXPECT_NEAR(restarted.Last()["calcTime"].get<double>(), slid, 1e-6);
}

// Third start: 120 - 3 * 8 = 96 s of use before a closed screen may prompt.
TEST(Settings, TheThirdStartPromptsOnceAfterItsTimeAndRateOpensTheAppPage) {
    ScratchDir dir;
    // Two starts already counted make the next run the third, and the count read back below is 3.
    ASSERT_TRUE(Store(dir).SetInt("SessionNumber", 2));
    // At 10 frames a second the 99 s take 990 frames instead of 5940.
    const int fps = 10;
    // The settings close at 2 and at 95.5, both before 96 s, so the taps on the prompt's buttons
    // at 3 and 95.8 find no prompt. The close at 97 raises it and the tap at 98 opens the link.
    const SettingsRun third = RunScript(dir,
                                        "1 tap menuButton\n2 back\n3 tap reviewRate\n"
                                        "95 tap menuButton\n95.5 back\n95.8 tap reviewLater\n"
                                        "96.5 tap menuButton\n97 back\n98 tap reviewRate\n",
                                        99, "", fps);
    ASSERT_FALSE(third.trace.empty());
    EXPECT_EQ(third.At(96.0)["screens"], nlohmann::json::array());
    EXPECT_EQ(third.At(97.5)["screens"], nlohmann::json::array({"review"}));
    EXPECT_EQ(third.Opened(), std::vector<std::string>{"https://spiritlevel.org/"});
    // Pressed in the frame that ends at 98.1 s, clicked on the release in the next.
    EXPECT_EQ(third.At(98.2)["opened"], nlohmann::json::array({"https://spiritlevel.org/"}))
        << "the link opens in the frame of the click";
    {
        // The inner block ends this store's life before the next run uses the same database.
        Platform::SqliteSettingsStore store(dir / "data" / "settings.db");
        EXPECT_EQ(store.GetInt("SessionNumber"), 3);
        EXPECT_TRUE(store.HasKey("PopupDisplayed"));
    }

    // By the same sum a fourth start would wait 120 - 4 * 8 = 88 s, so closing the settings at 101
    // would prompt if the prompt had not been marked as displayed.
    const SettingsRun fourth =
        RunScript(dir, "1 tap menuButton\n2 back\n100 tap menuButton\n101 back\n102 tap reviewRate\n", 103, "", fps);
    EXPECT_TRUE(fourth.Opened().empty()) << "the prompt asks once in the app's life";
}

// From the fifteenth start on the first closed screen prompts at once.
TEST(Settings, TheBackKeyAnswersThePromptWithNotNow) {
    ScratchDir dir;
    // Fourteen counted starts make this the fifteenth, and 120 - 15 * 8 = 0 leaves no waiting
    // time.
    ASSERT_TRUE(Store(dir).SetInt("SessionNumber", 14));
    // The first back closes the settings and so raises the prompt; the second answers it.
    const SettingsRun run = RunScript(dir, std::string(kOpenSettings) + "1.6 back\n2.4 back\n", 3.2);
    EXPECT_EQ(run.At(2.3)["screens"], nlohmann::json::array({"review"}));
    EXPECT_EQ(run.Last()["screens"], nlohmann::json::array());
    EXPECT_EQ(run.Last()["popup"], nullptr) << "closing the prompt is no exit request";
    EXPECT_TRUE(run.Opened().empty());
    // Dismissing the prompt with the back key still marks it as displayed.
    EXPECT_TRUE(Platform::SqliteSettingsStore(dir / "data" / "settings.db").HasKey("PopupDisplayed"));
}

TEST(Settings, TheStorePageRowOpensTheAppPage) {
    ScratchDir dir;
    const SettingsRun run = RunScript(dir, std::string(kOpenSettings) + "1.7 tap rateButton\n", 2.0);
    // Comparing the whole list also catches a single tap that opens the page twice.
    EXPECT_EQ(run.Opened(), std::vector<std::string>{"https://spiritlevel.org/"});
}
