/*
 * Starts the built program through the shell and brings back its exit status, error output and
 * trace for the scenario tests. RunTraced adds a script and a fixed frame rate to RunHeadless,
 * then reads the trace with ReadTrace.
 */
#include "HeadlessRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

RunResult RunHeadless(const ScratchDir& dir, const std::string& arguments) {
    // Standard output is dropped and stderr goes to a file in dir, which is read back once the
    // program has ended.
    const std::string command = std::string(SPIRIT_LEVEL_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " " + arguments + " >/dev/null 2>" + (dir / "stderr.txt").string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "stderr.txt")};
}

std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> frames;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A line that is not valid JSON throws here and so fails the calling test.
        frames.push_back(nlohmann::json::parse(line));
    }
    return frames;
}

std::vector<nlohmann::json> RunTraced(const ScratchDir& dir, const std::string& script, double seconds,
                                      const std::string& options) {
    WriteFile(dir / "script.txt", script);
    const RunResult run =
        RunHeadless(dir, options + "--fps 20 --duration " + std::to_string(seconds) + " --script " +
                             (dir / "script.txt").string() + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return ReadTrace(dir / "t.jsonl");
}
