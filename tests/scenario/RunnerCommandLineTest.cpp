#include "HeadlessRun.h"
#include "ScratchDir.h"
#include "level/sensing/CaseName.h"

#include "platform/backends/native/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int StoredLayout(const ScratchDir& dir) {
    return Platform::SqliteSettingsStore(dir / "data" / "settings.db").GetInt("layoutIndex", -1);
}

struct BadInput {
    const char* name;
    const char* script; // written to dir/script.txt when not empty
    const char* arguments;
    std::vector<std::string> mentions;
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
    std::string arguments = input.arguments;
    if (*input.script) {
        WriteFile(dir / "script.txt", input.script);
        arguments += " --script " + (dir / "script.txt").string();
    }
    const RunResult run = RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 2);
    for (const std::string& mention : input.mentions) {
        EXPECT_NE(run.errors.find(mention), std::string::npos) << "stderr: " << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "t.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RunnerBadInput,
    ::testing::Values(
        BadInput{"UnknownOption", "", "--no-such-option", {"--no-such-option"}},
        BadInput{"PoseOfTwoNumbers", "", "--pose 0,-1", {"--pose"}},
        BadInput{"PoseNotANumber", "", "--pose 0,nan,-1", {"--pose"}},
        BadInput{"BiasOfTwoNumbers", "", "--sensor-bias 0.03,0", {"--sensor-bias"}},
        BadInput{"NegativeNoise", "", "--sensor-noise -0.01", {"--sensor-noise"}},
        BadInput{"MalformedScriptLine", "# tilt\n0.5 pose 0 0\n", "", {"line 2", "three numbers"}},
        BadInput{"UnknownAction", "0.5 wiggle\n", "", {"line 1", "wiggle"}},
        BadInput{"UnknownControl", "0.2 layout\n\n1.0 tap noSuchControl\n", "", {"line 3", "noSuchControl"}},
        BadInput{"RecordControlWithoutIndex", "1.0 tap recordRemove.x\n", "", {"line 1", "recordRemove.x"}},
        BadInput{"ClockWithoutTime", "", "--clock 2024-03-05", {"--clock"}},
        BadInput{"ClockOutOfRange", "", "--clock 2024-13-05T09:07", {"--clock"}}),
    CaseName());

TEST(Runner, ALayoutTapPersistsAndTheNextRunStartsInThatLayout) {
    ScratchDir dir;
    WriteFile(dir / "script.txt", "1.0 layout\n");
    const std::string arguments = "--duration 1.5 --script " + (dir / "script.txt").string();
    ASSERT_EQ(RunHeadless(dir, arguments).status, 0);
    EXPECT_EQ(StoredLayout(dir), 0);

    ASSERT_EQ(RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string()).status, 0);
    const std::vector<nlohmann::json> trace = ReadTrace(dir / "t.jsonl");
    // The first frames belong to the launcher; the level shows from the first frame with texts.
    const auto level = std::find_if(trace.begin(), trace.end(), [](const auto& f) { return !f["texts"].empty(); });
    ASSERT_NE(level, trace.end());
    EXPECT_EQ((*level)["layout"], 0);
    EXPECT_EQ(trace.back()["layout"], 1) << "the tap went on from the stored layout";
    EXPECT_EQ(StoredLayout(dir), 1);
}
