#include "HeadlessRun.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The built program as a shell runs it, with its own environment and no --data-dir.
RunResult RunPlain(const ScratchDir& dir, const std::string& prefix, const std::string& arguments) {
    const std::string command = prefix + " " + SPIRIT_LEVEL_BINARY + " --headless " + arguments + " >/dev/null 2>" +
                                (dir / "stderr.txt").string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "stderr.txt")};
}

std::vector<nlohmann::json> TracedRun(const ScratchDir& dir, const std::string& arguments) {
    const RunResult run = RunHeadless(dir, arguments + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return ReadTrace(dir / "t.jsonl");
}

} // namespace

// The level's queue starts a few frames in; a recording's first rows still reach it.
TEST(RunnerTrace, AOneRowReplayAtTheStartIsRead) {
    ScratchDir dir;
    WriteFile(dir / "replay.csv", "0,0,-0.5,-0.8660254\n");
    const std::vector<nlohmann::json> trace = TracedRun(dir, "--duration 1 --replay " + (dir / "replay.csv").string());
    ASSERT_FALSE(trace.empty());
    EXPECT_NEAR(trace.back()["angles"]["vertical"].get<double>(), 30.0, 1e-3);
}

// Before the queue has averaged a sample there is no reading: null, never its initial vector.
TEST(RunnerTrace, AnglesAreNullUntilASampleIsAveraged) {
    ScratchDir dir;
    const std::vector<nlohmann::json> trace = TracedRun(dir, "--duration 0.5");
    int measured = 0;
    for (const nlohmann::json& frame : trace) {
        if (!frame["angles"]["center"].is_null()) {
            ++measured;
            EXPECT_NEAR(frame["angles"]["center"].get<double>(), 0.0, 1e-3) << frame.dump(); // face up
            EXPECT_NEAR(frame["angles"]["vertical"].get<double>(), 0.0, 1e-3) << frame.dump();
        }
    }
    EXPECT_GT(measured, 20);
}

// t is the frame's end, frame / fps, exact however long the run.
TEST(RunnerTrace, TimeComesFromTheFrameCount) {
    ScratchDir dir;
    const std::vector<nlohmann::json> trace = TracedRun(dir, "--fps 60 --duration 3");
    ASSERT_EQ(trace.size(), 180u);
    for (const nlohmann::json& frame : trace) {
        EXPECT_EQ(frame["t"].get<double>(), frame["frame"].get<double>() / 60.0) << frame.dump();
    }
}

// A tap timed before the level is up waits for it instead of landing nowhere; without a
// duration the run lasts until it is done.
TEST(RunnerTrace, ActionsBeforeTheLevelIsUpWaitForIt) {
    ScratchDir dir;
    WriteFile(dir / "script.txt", "0 tap layout\n");
    const std::vector<nlohmann::json> trace = TracedRun(dir, "--script " + (dir / "script.txt").string());
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back()["layout"], 1) << "pressed, not yet lifted";

    ScratchDir again;
    WriteFile(again / "script.txt", "0 tap layout\n");
    const std::vector<nlohmann::json> longer =
        TracedRun(again, "--duration 0.5 --script " + (again / "script.txt").string());
    EXPECT_EQ(longer.back()["layout"], 0) << "the tap switched the layout";
}

TEST(RunnerTrace, ScreenshotsAreRepeatable) {
    ScratchDir dir;
    const RunResult run = RunHeadless(dir, "--duration 0.3 --screenshot 0.1:" + (dir / "a.png").string() +
                                               " --screenshot 0.2:" + (dir / "b.png").string() +
                                               " --screenshot 0.3:" + (dir / "end.png").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::exists(dir / "a.png"));
    EXPECT_TRUE(fs::exists(dir / "b.png"));
    EXPECT_TRUE(fs::exists(dir / "end.png")) << "due at the run's last moment";
}

TEST(RunnerTrace, AScreenshotDueAfterTheRunIsAFailedRun) {
    ScratchDir dir;
    const RunResult run = RunHeadless(dir, "--duration 0.3 --screenshot 0.32:" + (dir / "late.png").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("not taken: the run ended before 0.32 s"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir / "late.png"));
}

// An output that cannot be written is a failed run (1), not success and not bad input.
TEST(RunnerTrace, ATraceThatCannotBeWrittenEndsWithStatusOne) {
    ScratchDir dir;
    for (const std::string& trace : {std::string("/dev/full"), (dir / "missing" / "t.jsonl").string()}) {
        const RunResult run = RunHeadless(dir, "--duration 0.5 --trace " + trace);
        EXPECT_EQ(run.status, 1) << trace;
        EXPECT_NE(run.errors.find(trace), std::string::npos) << run.errors;
    }
}

// Tests and tools never touch the desktop app's own settings.
TEST(RunnerSettings, WithoutADataDirNothingIsStored) {
    ScratchDir dir;
    fs::create_directories(dir / "home");
    WriteFile(dir / "script.txt", "0 tap layout\n");
    const std::string env = "env -u XDG_DATA_HOME HOME=" + (dir / "home").string();
    const RunResult run = RunPlain(dir, env, "--duration 0.5 --script " + (dir / "script.txt").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(fs::is_empty(dir / "home"));
}

TEST(RunnerSettings, ADataDirThatIsAFileIsBadInput) {
    ScratchDir dir;
    WriteFile(dir / "settings", "mine\n");
    const RunResult run = RunPlain(dir, "", "--data-dir " + (dir / "settings").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("--data-dir: expected a folder"), std::string::npos) << run.errors;
    EXPECT_EQ(ReadFile(dir / "settings"), "mine\n");
}
