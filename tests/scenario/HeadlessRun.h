#pragma once

#include "ScratchDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// The built program run headless, as a user or a script would run it.
struct RunResult {
    int status = -1;
    std::string errors;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

// Runs the headless app with its settings in dir/data; returns the exit status and stderr.
RunResult RunHeadless(const ScratchDir& dir, const std::string& arguments);

// One JSON object a line.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file);

// Runs the script (dir/script.txt) at 20 frames a second for seconds; returns the trace, each
// frame's line, after checking that the run succeeded. options go before the runner's own.
std::vector<nlohmann::json> RunTraced(const ScratchDir& dir, const std::string& script, double seconds,
                                      const std::string& options = "");
