/*
 * Runs the app as a separate process on a timed script of taps and back presses, then checks the
 * trace it leaves, one JSON object per frame. RunScript writes the script, starts the runner and
 * loads the trace; At picks a frame by time and ExpectQuitAt checks how the run ended. Scripts
 * that should quit get a longer duration than they need, so a missed quit shows as a late last
 * frame.
 */
#include "HeadlessRun.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

// The screens over the level and the two-press exit, driven through the runner as a program.
namespace {

constexpr const char* kExitHint = "Press back again to exit";

struct ScreensRun {
    RunResult run;
    // At(1.5) reads entry 1.5 * 60 - 1 = 89. At(0) would wrap round to a huge index, which at()
    // answers with an exception.
    std::vector<nlohmann::json> trace;

    // The frame that starts at t (frames of 1/60 s).
    const nlohmann::json& At(double t) const { return trace.at(static_cast<size_t>(std::lround(t * 60.0)) - 1); }
    const nlohmann::json& Last() const { return trace.back(); }
};

ScreensRun RunScript(const ScratchDir& dir, const std::string& script, double seconds) {
    WriteFile(dir / "script.txt", script);
    ScreensRun result;
    result.run = RunHeadless(dir, "--script " + (dir / "script.txt").string() + " --duration " +
                                      std::to_string(seconds) + " --trace " + (dir / "t.jsonl").string());
    result.trace = ReadTrace(dir / "t.jsonl");
    return result;
}

// quitFrame: the start of the frame that quits; a tap's click comes a frame after its press.
void ExpectQuitAt(const ScreensRun& run, double quitFrame) {
    ASSERT_EQ(run.run.status, 0) << run.run.errors;
    // Last() needs at least one frame.
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.Last()["quit"], true);
    EXPECT_NEAR(run.Last()["t"].get<double>(), quitFrame + 1.0 / 60, 1e-6) << "the run ends with the frame that quits";
    // Stops one short of the end: the final frame alone may report the quit.
    for (size_t i = 0; i + 1 < run.trace.size(); ++i) {
        ASSERT_EQ(run.trace[i]["quit"], false) << "frame " << i;
    }
}

} // namespace

TEST(Screens, ABackWithNoScreenOpenShowsTheHintAndASecondWithinTheWindowQuits) {
    ScratchDir dir;
    const ScreensRun run = RunScript(dir, "1.5 back\n2.3 back\n", 5);
    EXPECT_EQ(run.At(1.5)["popup"], nullptr) << "the popup waits a moment before it shows";
    EXPECT_EQ(run.At(1.8)["popup"], kExitHint);
    ExpectQuitAt(run, 2.3);
    EXPECT_EQ(run.Last()["systemBars"]["systemUiVisibility"], 0x100) << "the navigation bar shown, as at start";
}

TEST(Screens, ABackAfterTheWindowIsAFirstRequestAgain) {
    ScratchDir dir;
    // The second press comes 1.2 s after the first, too late to quit, so it shows the hint afresh;
    // the third follows it by 0.7 s and quits.
    const ScreensRun run = RunScript(dir, "1.0 back\n2.2 back\n2.9 back\n", 5);
    EXPECT_EQ(run.At(2.2)["quit"], false);
    EXPECT_EQ(run.At(2.5)["popup"], kExitHint);
    ExpectQuitAt(run, 2.9);
}

TEST(Screens, SettingsOpenFromTheMenuAndTheBackKeyClosesThemWithoutCountingAsExit) {
    ScratchDir dir;
    // The back at 1.6 is spent on the settings, the one at 2.2 raises the hint and the one at 2.6
    // quits.
    const ScreensRun run = RunScript(dir, "1.0 tap menuButton\n1.6 back\n2.2 back\n2.6 back\n", 5);
    ASSERT_EQ(run.At(0.9)["screens"], nlohmann::json::array());
    EXPECT_EQ(run.At(1.2)["screens"], nlohmann::json::array({"settings"}));
    EXPECT_EQ(run.At(1.7)["screens"], nlohmann::json::array());
    EXPECT_EQ(run.At(2.1)["popup"], nullptr) << "closing a screen is no exit request";
    EXPECT_EQ(run.At(2.4)["popup"], kExitHint);
    ExpectQuitAt(run, 2.6);
}

TEST(Screens, TheExitRowAndTheBackKeyShareOneCount) {
    ScratchDir dir;
    // The back key makes the first request and the row, 0.6 s later, the second. Opening the
    // settings in between must not reset the count. The click comes on release, hence the extra
    // frame in the expected time.
    const ScreensRun run = RunScript(dir, "1.0 back\n1.1 tap menuButton\n1.6 tap exitButton\n", 5);
    EXPECT_EQ(run.At(1.5)["screens"], nlohmann::json::array({"settings"}));
    ExpectQuitAt(run, 1.6 + 1.0 / 60);
}

// A finger that moves past the drag threshold scrolls instead; one that stays within it taps.
TEST(Screens, ADragThatLeavesTheExitRowIsNoTapButOneThatStaysIs) {
    ScratchDir dir;
    const ScreensRun away = RunScript(dir, "1.0 tap menuButton\n1.6 drag exitButton 0 -700 0.3\n", 3);
    ASSERT_EQ(away.run.status, 0) << away.run.errors;
    // Looks at every frame, because a hint that showed and faded again would be missed by a single
    // sample.
    for (const nlohmann::json& frame : away.trace) {
        ASSERT_EQ(frame["popup"], nullptr) << "t " << frame["t"];
    }
    const ScreensRun stays = RunScript(dir, "1.0 tap menuButton\n1.6 drag exitButton 4 0 0.2\n", 3);
    EXPECT_EQ(stays.At(2.1)["popup"], kExitHint);
}

TEST(Screens, TheSettingsCloseButtonClosesTheScreen) {
    ScratchDir dir;
    const ScreensRun run = RunScript(dir, "1.0 tap menuButton\n1.6 tap settingsClose\n", 2.5);
    EXPECT_EQ(run.At(1.5)["screens"], nlohmann::json::array({"settings"}));
    EXPECT_EQ(run.At(1.7)["screens"], nlohmann::json::array());
}
