#include "app/runner/Options.h"

#include "app/Scenes.h"
#include "app/runner/Script.h"
#include "platform/core/AccelerationSample.h"
#include "platform/core/Utf8.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace App {

namespace {

// A whole text that is one finite number in the C locale, or nothing.
std::optional<double> ParseFinite(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

enum class Low { Included, Excluded };

// Checks that an option is a finite number from low to high; CLI11 puts the option's name in
// front of the message.
CLI::Validator Within(double low, double high, const std::string& what, Low bound = Low::Included) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::optional<double> value = ParseFinite(text);
            const bool aboveLow = value && (bound == Low::Included ? *value >= low : *value > low);
            if (aboveLow && *value <= high) {
                return "";
            }
            return "expected " + what + (bound == Low::Included ? " from " : " above ") + Plain(low) +
                   (bound == Low::Included ? " to " : ", up to ") + Plain(high) + ", got " +
                   Platform::Utf8::Quote(text);
        },
        "NUMBER");
}

std::string ParseSize(const std::string& text, Options& options) {
    char x = 0;
    std::istringstream in(text);
    if (!(in >> options.width >> x >> options.height) || x != 'x' || !in.eof() || options.width <= 0 ||
        options.height <= 0) {
        return "expected WIDTHxHEIGHT in pixels, such as 1080x2400";
    }
    return "";
}

// X,Y,Z in g, within what an accelerometer can read (checked as floats, where a large double
// has become infinite).
std::string ParseVector(const std::string& text, Platform::Vector3& out, const char* example) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float v[3];
    char comma1 = 0, comma2 = 0;
    if (!(in >> v[0] >> comma1 >> v[1] >> comma2 >> v[2]) || comma1 != ',' || comma2 != ',' || !in.eof()) {
        return std::string("expected X,Y,Z in g, such as ") + example + ", got " + Platform::Utf8::Quote(text);
    }
    const Platform::Vector3 vector{v[0], v[1], v[2]};
    if (!Platform::IsPlausibleAcceleration(vector)) {
        return "X, Y and Z must be numbers within " + Plain(static_cast<double>(Platform::kMaxPlausibleAcceleration)) +
               " g, got " + Platform::Utf8::Quote(text);
    }
    out = vector;
    return "";
}

std::string ParseScreenshot(const std::string& text, Options& options) {
    const size_t colon = text.find(':');
    const std::optional<double> t = ParseFinite(text.substr(0, colon == std::string::npos ? 0 : colon));
    if (colon == std::string::npos || colon + 1 == text.size() || !t) {
        return "expected T:FILE, such as 1.5:level.png, got " + Platform::Utf8::Quote(text);
    }
    if (*t < 0 || *t > kMaxRunSeconds) {
        return "T must lie from 0 to " + Plain(kMaxRunSeconds) + " seconds, got " + Platform::Utf8::Quote(text);
    }
    options.screenshots.emplace_back(*t, text.substr(colon + 1));
    return "";
}

// An option whose text `parse` reads into options; CLI11 puts the option's name in front of
// the message.
CLI::Option* AddParsed(CLI::App& cli, const std::string& name, const std::string& description,
                       const std::function<std::string(const std::string&)>& parse) {
    return cli.add_option(name, description)->each([parse](const std::string& text) {
        if (const std::string problem = parse(text); !problem.empty()) {
            throw CLI::ValidationError(problem);
        }
    });
}

std::string IsNotAFile(const std::string& dir) {
    std::error_code ec;
    const bool file = std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec);
    return file ? "expected a folder, got the file " + Platform::Utf8::Quote(dir) : "";
}

std::string IsADemo(const std::string& name) {
    return Demos().contains(name) ? ""
                                  : "no demo is named " + Platform::Utf8::Quote(name) + "; known: render, controls";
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
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the settings database (created when absent); without it a headless run keeps its "
                   "settings in memory")
        ->check(IsNotAFile);
    AddParsed(cli, "--size", "Screen size in pixels, WxH (headless; default 1080x2400)",
              [&](const std::string& s) { return ParseSize(s, options); });
    cli.add_option("--dpi", options.dpi, "Screen density (headless; default 420)")
        ->check(Within(0, 100000, "dots per inch", Low::Excluded));
    cli.add_option("--fps", options.fps, "Frames per second; every frame lasts exactly 1/N s (default 60)")
        ->check(Within(1, 1000, "frames per second"));
    cli.add_option("--rate", options.rateHz, "Accelerometer samples per second (default 100)")
        ->check(Within(1, 10000, "samples per second"));
    AddParsed(cli, "--pose", "Constant gravity X,Y,Z in g in the device frame (default 0,0,-1)",
              [&](const std::string& s) { return ParseVector(s, options.pose, "0,-0.5,-0.866"); });
    AddParsed(cli, "--sensor-bias", "Sensor error X,Y,Z in g, added to every sample (default 0,0,0)",
              [&](const std::string& s) { return ParseVector(s, options.sensorBias, "0.03,-0.04,0"); });
    cli.add_option("--sensor-noise", options.sensorNoise,
                   "White sensor noise in g, standard deviation per axis, fixed seed (default 0)")
        ->check(Within(0, 10, "g"));
    cli.add_option("--replay", options.replay, "CSV of t,x,y,z samples; overrides --pose")->check(CLI::ExistingFile);
    cli.add_option("--script", options.script, "Actions, one a line: T ACTION ARGS")->check(CLI::ExistingFile);
    cli.add_option("--duration", options.durationSeconds, "Simulated seconds to run")
        ->check(Within(0, kMaxRunSeconds, "seconds"));
    cli.add_option("--trace", options.trace, "Write one JSON object a line per frame");
    AddParsed(cli, "--screenshot", "PNG of the frame at time T, T:FILE (repeatable)", [&](const std::string& s) {
        return ParseScreenshot(s, options);
    })->take_all();
    AddParsed(cli, "--clock", "Fixed local date and time, YYYY-MM-DDTHH:MM", [&](const std::string& s) {
        Platform::DateTime clock;
        if (!Platform::DateTime::Parse(s, clock)) {
            return "expected YYYY-MM-DDTHH:MM, such as 2024-03-05T09:07, got " + Platform::Utf8::Quote(s);
        }
        options.clock = clock;
        return std::string();
    });
    cli.add_option("--demo", options.demo, "Show a demo scene instead of the app: render, controls")->check(IsADemo);
    cli.add_option("--locale", options.locale, "The system language the app sees, such as pl-PL");
    try {
        cli.parse(argc, argv);
        if (cli.count("--data-dir") > 0 && options.dataDir.empty()) {
            throw CLI::ValidationError("--data-dir", "expected a folder, got an empty name");
        }
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // A headless run is a test's or a tool's: it never touches the desktop app's own settings.
    if (options.dataDir.empty() && !options.headless) {
        options.dataDir = DefaultDataDir();
    }
    return std::nullopt;
}

} // namespace App
