/*
 * Starts the built program as a separate process and judges it by its exit status, its stderr, its
 * trace and the files it leaves in a scratch folder. Good input ends with 0 and a trace of one
 * line a frame; a table of bad inputs, and data folders that cannot be used, have to end with 2
 * and no trace. Runs that share a ScratchDir share its settings database, which the layout test
 * needs and the line-end test avoids with a new folder for each kind of line end.
 */
#include "HeadlessRun.h"
#include "ScratchDir.h"
#include "level/sensing/CaseName.h"

#include "platform/backends/native/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// -1 stands for a key never stored and cannot be mistaken for the layouts 0 and 1 the tests
// expect.
int StoredLayout(const ScratchDir& dir) {
    return Platform::SqliteSettingsStore(dir / "data" / "settings.db").GetInt("layoutIndex", -1);
}

// One row of the table below. Each text in mentions has to appear in stderr and none in absent
// may; the defaults let most rows leave out replay and absent.
struct BadInput {
    const char* name;
    const char* script;    // written to dir/script.txt when not empty
    const char* arguments; // here and in the script "{dir}" stands for the scratch folder
    std::vector<std::string> mentions;
    const char* replay = ""; // written to dir/replay.csv when not empty
    std::vector<std::string> absent = {};
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class RunnerBadInput : public ::testing::TestWithParam<BadInput> {};

} // namespace

TEST(Runner, ATiltedPoseEndsOnItsAngleAndReadouts) {
    ScratchDir dir;
    const RunResult run =
        RunHeadless(dir, "--pose 0,-0.5,-0.8660254 --duration 2 --trace " + (dir / "t.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
    ASSERT_EQ(trace.size(), 120u) << "one line a frame at 60 frames a second";
    const nlohmann::json& last = trace.back();
    EXPECT_NEAR(last["t"].get<double>(), 2.0, 1e-6);
    // Gravity leans along one axis only, by atan(0.5 / 0.866) = 30 degrees, so the center tilt
    // equals the vertical one.
    EXPECT_NEAR(last["angles"]["vertical"].get<double>(), 30.0, 1e-3);
    EXPECT_NEAR(last["angles"]["horizontal"].get<double>(), 0.0, 1e-3);
    EXPECT_EQ(last["texts"]["vertical"], "30.0°");
    EXPECT_EQ(last["texts"]["center"], "30.0°");
    EXPECT_EQ(last["texts"]["horizontal"], "0.0°");
}

// Bad input is reported before a frame runs: exit status 2, a message that says where, and no
// trace that would look like a run.
TEST_P(RunnerBadInput, EndsWithStatusTwoAndSaysWhere) {
    const BadInput& input = GetParam();
    ScratchDir dir;
    // The text is taken by value, so the table row stays unchanged. The search starts over after
    // each replacement and ends when no "{dir}" is left; 5 is that mark's length.
    const auto inDir = [&](std::string text) {
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) {
            text.replace(at, 5, dir.Path().string());
        }
        return text;
    };
    std::string arguments = inDir(input.arguments);
    const std::string script = inDir(input.script);
    if (!script.empty()) {
        WriteFile(dir / "script.txt", script);
        arguments += " --script " + (dir / "script.txt").string();
    }
    if (*input.replay) {
        WriteFile(dir / "replay.csv", input.replay);
        arguments += " --replay " + (dir / "replay.csv").string();
    }
    // A trace is asked for in every case: its absence afterwards shows that the program stopped
    // before writing one, and the ScreenshotOverTheTrace row needs it as the output to clash with.
    const RunResult run = RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 2);
    for (const std::string& mention : input.mentions) {
        EXPECT_NE(run.errors.find(mention), std::string::npos) << "stderr: " << run.errors;
    }
    for (const std::string& text : input.absent) {
        EXPECT_EQ(run.errors.find(text), std::string::npos) << "stderr: " << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "t.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing is created before the input is checked";
    if (!script.empty()) {
        // The input files must come through unchanged, above all where a row names one of them as
        // a screenshot's output.
        EXPECT_EQ(ReadFile(dir / "script.txt"), script);
    }
    if (*input.replay) {
        EXPECT_EQ(ReadFile(dir / "replay.csv"), input.replay);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RunnerBadInput,
    ::testing::Values(
        BadInput{"UnknownOption", "", "--no-such-option", {"--no-such-option"}},
        BadInput{"PoseOfTwoNumbers", "", "--pose 0,-1", {"--pose"}},
        BadInput{"PoseNotANumber", "", "--pose 0,nan,-1", {"--pose"}},
        BadInput{"BiasOfTwoNumbers", "", "--sensor-bias 0.03,0", {"--sensor-bias"}},
        BadInput{"NegativeNoise", "", "--sensor-noise -0.01", {"--sensor-noise"}},
        BadInput{"MatrixOfEightNumbers", "", "--sensor-matrix 1,0,0,0,1,0,0,0", {"--sensor-matrix", "nine numbers"}},
        BadInput{"MatrixOfTenNumbers", "", "--sensor-matrix 1,0,0,0,1,0,0,0,1,0", {"--sensor-matrix"}},
        BadInput{"MatrixNotANumber", "", "--sensor-matrix 1,0,0,0,nan,0,0,0,1", {"--sensor-matrix"}},
        BadInput{"MatrixBeyondTenfold", "", "--sensor-matrix 1,0,0,0,1,0,0,0,10.5", {"--sensor-matrix", "-10 to 10"}},
        BadInput{"MatrixWithoutCommas", "", "--sensor-matrix \"1 0 0 0 1 0 0 0 1\"", {"--sensor-matrix"}},
        BadInput{"MalformedScriptLine", "# tilt\n0.5 pose 0 0\n", "", {"line 2", "three numbers"}},
        BadInput{"UnknownAction", "0.5 wiggle\n", "", {"line 1", "wiggle"}},
        BadInput{"UnknownControl", "0.2 layout\n\n1.0 tap noSuchControl\n", "", {"line 3", "noSuchControl"}},
        BadInput{"RecordControlWithoutIndex", "1.0 tap recordRemove.x\n", "", {"line 1", "recordRemove.x"}},
        BadInput{"ClockWithoutTime", "", "--clock 2024-03-05", {"--clock"}},
        BadInput{"ClockOutOfRange", "", "--clock 2024-13-05T09:07", {"--clock"}},
        // Numbers that are not finite, or too large to mean anything, and the messages' form.
        BadInput{"RateNotANumber", "", "--rate nan", {"--rate: expected samples per second from 1 to 10000"}},
        BadInput{"DurationNotANumber", "", "--duration nan", {"--duration"}},
        BadInput{"DurationBeyondAnyRun", "", "--duration 1e300", {"--duration", "from 0 to 10000000"}},
        BadInput{"DpiNotANumber", "", "--dpi nan", {"--dpi"}},
        BadInput{"SizeSaysItsNameOnce", "", "--size 12", {"--size: expected WIDTHxHEIGHT"}, "", {"--size: --size"}},
        BadInput{"PoseBeyond1000g", "", "--pose 1e38,0,-1", {"--pose", "1000 g"}},
        BadInput{"ScriptPoseInfiniteAsAFloat", "0 pose 1e39 0 0\n", "", {"line 1", "1000 g"}},
        BadInput{"ScriptPoseFoundByFuzzing", "0.5 pose 0 -0.86602e+54 -1\n", "", {"line 1", "1000 g"}},
        BadInput{"ScriptTimeBeyondAnyRun", "1e300 back\n", "", {"line 1", "from 0 to 10000000"}},
        BadInput{"JunkShownEscaped", "0 \x01\xFF\x1B[2J\n", "", {"line 1", "\"\\x01\\xFF\\x1B[2J\""}},
        BadInput{"ReplayRowBeyond1000g", "", "", {"line 2", "1000 g"}, "0,0,0,-1\n0.1,3e38,0,-1\n"},
        BadInput{"UnknownDemo", "", "--demo nope", {"--demo", "nope"}},
        BadInput{"ScreenshotOverTheScript", "0 back\n", "--screenshot 0:{dir}/script.txt", {"is also an input"}},
        BadInput{
            "ScriptScreenshotOverTheReplay", "0 screenshot {dir}/replay.csv\n", "", {"is also an input"}, "0,0,0,-1\n"},
        BadInput{"ScreenshotOverTheTrace", "", "--screenshot 0.5:{dir}/t.jsonl", {"named for two outputs"}},
        BadInput{"TwoScreenshotsOnOnePath",
                 "0.2 screenshot {dir}/./a.png\n",
                 "--screenshot 0.5:{dir}/a.png",
                 {"named for two outputs"}}),
    CaseName());

TEST(Runner, ALayoutTapPersistsAndTheNextRunStartsInThatLayout) {
    ScratchDir dir;
    WriteFile(dir / "script.txt", "1.0 layout\n");
    const std::string arguments = "--duration 1.5 --script " + (dir / "script.txt").string();
    ASSERT_EQ(RunHeadless(dir, arguments).status, 0);
    EXPECT_EQ(StoredLayout(dir), 0);

    // The same script again: this run starts from the stored 0, and its tap turns it into 1.
    ASSERT_EQ(RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string()).status, 0);
    const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
    // The first frames belong to the launcher; the level shows from the first frame with texts.
    const auto level = std::find_if(trace.begin(), trace.end(), [](const auto& f) { return !f["texts"].empty(); });
    ASSERT_NE(level, trace.end());
    EXPECT_EQ((*level)["layout"], 0);
    EXPECT_EQ(trace.back()["layout"], 1) << "the tap went on from the stored layout";
    EXPECT_EQ(StoredLayout(dir), 1);
}

// A folder that cannot hold the settings is bad input, not a run in memory.
TEST(Runner, ADataFolderThatCannotBeUsedEndsWithStatusTwo) {
    ScratchDir dir;
    WriteFile(dir / "f.txt", "a file");
    // A path below a regular file, one in a part of /proc where no folder can be made, and an
    // empty name.
    for (const std::string& folder : {(dir / "f.txt" / "sub").string(), std::string("/proc/self/x"), std::string()}) {
        // The quotes keep the empty folder as an argument of its own; without them the shell would
        // drop it and --trace would follow --data-dir as its value.
        const std::string command = std::string(SPIRIT_LEVEL_BINARY) + " --headless --data-dir '" + folder +
                                    "' --trace " + (dir / "t.jsonl").string() + " 2>" + (dir / "e.txt").string();
        const int raw = std::system(command.c_str());
        // system returns a wait status, not the exit code: exit 2 arrives as 512 on Linux, and
        // WEXITSTATUS unpacks it.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << "'" << folder << "'";
        EXPECT_NE(ReadFile(dir / "e.txt").find("--data-dir"), std::string::npos) << ReadFile(dir / "e.txt");
        EXPECT_FALSE(std::filesystem::exists(dir / "t.jsonl"));
    }
}

// Scripts and replays as any editor saves them: lines ended by LF, CRLF or CR, and a byte
// order mark at the start.
TEST(Runner, ScriptAndReplayLinesEndAtLfCrlfOrCrAfterAByteOrderMark) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& end : {std::string("\n"), std::string("\r\n"), std::string("\r")}) {
        ScratchDir dir;
        // The mark stands before the #, so a parser that kept it would not see a comment there;
        // the doubled line end makes a blank line.
        WriteFile(dir / "script.txt", bom + "# two taps" + end + "1.0 layout" + end + end + "1.5 layout" + end);
        // The header row has to be skipped though the mark precedes it, and the last row has no
        // line end.
        WriteFile(dir / "replay.csv", bom + "t,x,y,z" + end + "0,0,-0.5,-0.8660254" + end + "0.5,0,-0.5,-0.8660254");
        const RunResult run =
            RunHeadless(dir, "--duration 2 --script " + (dir / "script.txt").string() + " --replay " +
                                 (dir / "replay.csv").string() + " --trace " + (dir / "t.jsonl").string());
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
        ASSERT_EQ(trace.size(), 120u);
        // Index 75 is the 76th frame, ending at 1.27 s, between the taps at 1.0 and 1.5.
        EXPECT_EQ(trace[75]["layout"], 0) << "the first tap";
        EXPECT_EQ(trace.back()["layout"], 1) << "and the second";
        EXPECT_NEAR(trace.back()["angles"]["vertical"].get<double>(), 30.0, 1e-3);
    }
}
