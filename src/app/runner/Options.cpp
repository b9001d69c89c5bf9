#include "app/runner/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace App {

namespace {

std::string ParseSize(const std::string& text, Options& options) {
    char x = 0;
    std::istringstream in(text);
    if (!(in >> options.width >> x >> options.height) || x != 'x' || !in.eof() || options.width <= 0 ||
        options.height <= 0) {
        return "expected WIDTHxHEIGHT in pixels, such as 1080x2400";
    }
    return "";
}

std::string ParseVector(const std::string& text, Platform::Vector3& out, const char* example) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float v[3];
    char comma1 = 0, comma2 = 0;
    if (!(in >> v[0] >> comma1 >> v[1] >> comma2 >> v[2]) || comma1 != ',' || comma2 != ',' || !in.eof() ||
        !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2])) {
        return std::string("expected X,Y,Z in g, such as ") + example;
    }
    out = {v[0], v[1], v[2]};
    return "";
}

std::string ParseScreenshot(const std::string& text, Options& options) {
    const size_t colon = text.find(':');
    double t = 0;
    std::istringstream in(text.substr(0, colon));
    in.imbue(std::locale::classic());
    if (colon == std::string::npos || colon + 1 == text.size() || !(in >> t) || !in.eof() || t < 0) {
        return "expected T:FILE, such as 1.5:level.png";
    }
    options.screenshots.emplace_back(t, text.substr(colon + 1));
    return "";
}

} // namespace

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "";
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "spirit-level";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "spirit-level";
}

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"spirit-level: a bubble level for phones and desktops"};
    cli.add_flag("--headless", options.headless, "Run without a window (tests and tools)");
    cli.add_option("--data-dir", options.dataDir, "Folder of the settings database (created when absent)");
    cli.add_option("--size", "Screen size in pixels, WxH (headless; default 1080x2400)")
        ->each([&](const std::string& s) {
            if (auto problem = ParseSize(s, options); !problem.empty())
                throw CLI::ValidationError("--size", problem);
        });
    cli.add_option("--dpi", options.dpi, "Screen density (headless; default 420)")->check(CLI::PositiveNumber);
    cli.add_option("--fps", options.fps, "Frames per second; every frame lasts exactly 1/N s (default 60)")
        ->check(CLI::Range(1, 1000));
    cli.add_option("--rate", options.rateHz, "Accelerometer samples per second (default 100)")
        ->check(CLI::Range(1.0f, 10000.0f));
    cli.add_option("--pose", "Constant gravity X,Y,Z in g in the device frame (default 0,0,-1)")
        ->each([&](const std::string& s) {
            if (auto problem = ParseVector(s, options.pose, "0,-0.5,-0.866"); !problem.empty())
                throw CLI::ValidationError("--pose", problem);
        });
    cli.add_option("--sensor-bias", "Sensor error X,Y,Z in g, added to every sample (default 0,0,0)")
        ->each([&](const std::string& s) {
            if (auto problem = ParseVector(s, options.sensorBias, "0.03,-0.04,0"); !problem.empty())
                throw CLI::ValidationError("--sensor-bias", problem);
        });
    cli.add_option("--sensor-noise", options.sensorNoise,
                   "White sensor noise in g, standard deviation per axis, fixed seed (default 0)")
        ->check(CLI::Range(0.0f, 10.0f));
    cli.add_option("--replay", options.replay, "CSV of t,x,y,z samples; overrides --pose")->check(CLI::ExistingFile);
    cli.add_option("--script", options.script, "Actions, one a line: T ACTION ARGS")->check(CLI::ExistingFile);
    cli.add_option("--duration", options.durationSeconds, "Simulated seconds to run")->check(CLI::NonNegativeNumber);
    cli.add_option("--trace", options.trace, "Write one JSON object a line per frame");
    cli.add_option("--screenshot", "PNG of the frame at time T, T:FILE (repeatable)")->each([&](const std::string& s) {
        if (auto problem = ParseScreenshot(s, options); !problem.empty()) {
            throw CLI::ValidationError("--screenshot", problem);
        }
    });
    cli.add_option("--clock", "Fixed local date and time, YYYY-MM-DDTHH:MM")->each([&](const std::string& s) {
        Platform::DateTime clock;
        if (!Platform::DateTime::Parse(s, clock)) {
            throw CLI::ValidationError("--clock", "expected YYYY-MM-DDTHH:MM, such as 2024-03-05T09:07");
        }
        options.clock = clock;
    });
    cli.add_option("--demo", options.demo, "Show a demo scene instead of the app: render, controls");
    cli.add_option("--locale", options.locale, "The system language the app sees, such as pl-PL");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (options.dataDir.empty()) {
        options.dataDir = DefaultDataDir();
    }
    return std::nullopt;
}

} // namespace App
