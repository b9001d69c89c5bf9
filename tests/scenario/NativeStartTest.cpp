// The program started as a user starts it, in a window (SDL's dummy video driver gives a real
// one without a display), and ended as a desktop ends it.
#include "HeadlessRun.h"
#include "ScratchDir.h"

#include "platform/backends/native/SqliteSettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The level stores the calibration slot in force when it comes up.
constexpr const char* kWrittenAtStart = "calibrationIndex";

// Starts the windowed app on dir/data, waits until the level is up, then asks it to end as a
// desktop does; returns its exit status and stderr.
RunResult StartAndEnd(const ScratchDir& dir) {
    const std::filesystem::path data = dir / "data";
    const std::string errors = (dir / "errors.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        const int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDERR_FILENO);
        execl(SPIRIT_LEVEL_BINARY, SPIRIT_LEVEL_BINARY, "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    RunResult result;
    if (child < 0) {
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && waitpid(child, nullptr, WNOHANG) == 0) {
        if (std::filesystem::exists(data / "settings.db") &&
            Platform::SqliteSettingsStore(data / "settings.db").HasKey(kWrittenAtStart)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.errors = ReadFile(errors);
    return result;
}

} // namespace

TEST(NativeApp, StartsInAWindowCountsItsSessionsAndEndsCleanly) {
    ScratchDir dir;
    for (const int session : {1, 2}) {
        if (session > 1) {
            Platform::SqliteSettingsStore(dir / "data" / "settings.db").DeleteKey(kWrittenAtStart);
        }
        const RunResult run = StartAndEnd(dir);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find("rror"), std::string::npos) << run.errors;
        EXPECT_EQ(Platform::SqliteSettingsStore(dir / "data" / "settings.db").GetInt("SessionNumber"), session);
    }
}
