/*
 * Turns argv into Options and fills in folders from the environment. Plain numbers are checked by
 * CLI11 validators built with Within, while sizes, vectors, matrices and screenshots go through
 * AddParsed to a parser that stores its result and returns an empty string, or returns the error
 * text. ParseCommandLine registers the options, parses, and only then picks default folders,
 * because that choice depends on --headless and on which folders stayed empty. Environment lookups
 * treat a variable set to nothing like an unset one.
 */
#include "app/runner/Options.h"

#include "app/runner/Script.h"
#include "app/scenes/Scenes.h"
#include "platform/core/AccelerationSample.h"
#include "platform/core/Utf8.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace App {

namespace {

// A whole text that is one finite number in the C locale, or nothing.
std::optional<double> ParseFinite(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0;
    // Reading std::ws eats trailing blanks, so "1.5 " passes, while "1.5x" leaves the x unread and
    // is refused. A number too large for a double fails the first read.
    if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

enum class Low { Included, Excluded };

// Checks that an option is a finite number from low to high; CLI11 puts the option's name in
// front of the message.
CLI::Validator Within(double low, double high, const std::string& what, Low bound = Low::Included) {
    // The lambda copies low, high, what and bound, since CLI11 runs it during parsing, after this
    // function has returned. An empty string tells CLI11 that the value is accepted.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::optional<double> value = ParseFinite(text);
            // False when the text was no number, and the next test relies on that to read *value
            // only when there is one. With an excluded low of 0, 0 is refused and 0.5 passes.
            const bool aboveLow = value && (bound == Low::Included ? *value >= low : *value > low);
            if (aboveLow && *value <= high) {
                return "";
            }
            // For --dpi given 0 this reads "expected dots per inch above 0, up to 100000, got" and
            // then the quoted text.
            return "expected " + what + (bound == Low::Included ? " from " : " above ") + Plain(low) +
                   (bound == Low::Included ? " to " : ", up to ") + Plain(high) + ", got " +
                   Platform::Utf8::Quote(text);
        },
        "NUMBER");
}

// Beyond an 8K screen a frame would only take memory: 8192 × 8192 is already 256 MiB.
constexpr int kMaxSide = 8192;

std::string ParseSize(const std::string& text, Options& options) {
    char x = 0;
    std::istringstream in(text);
    int width = 0, height = 0;
    // The number must end exactly at the end of the text, so even a trailing blank is refused. A
    // side too large for an int fails the read itself. Options is written only after both sides
    // pass, so a refused text leaves the old size in place.
    if (!(in >> width >> x >> height) || x != 'x' || !in.eof() || width < 1 || height < 1 || width > kMaxSide ||
        height > kMaxSide) {
        return "expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxSide) +
               ", such as 1080x2400, got " + Platform::Utf8::Quote(text);
    }
    options.width = width;
    options.height = height;
    return "";
}

// X,Y,Z in g, within what an accelerometer can read (checked as floats, where a large double
// has become infinite).
std::string ParseVector(const std::string& text, Platform::Vector3& out, const char* example) {
    std::istringstream in(text);
    // The classic locale has no thousands separator, so a comma always ends a number here,
    // whatever the global locale is.
    in.imbue(std::locale::classic());
    float v[3];
    char comma1 = 0, comma2 = 0;
    // Blanks before a number or comma are skipped, so a quoted "0, 0, -1" reads too, but one after
    // the last number leaves the stream short of its end and fails.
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

// Nine numbers A,…,I, the rows of a 3×3 matrix one after another, each within ±10 (a gain off
// tenfold is already absurd).
std::string ParseMatrix(const std::string& text, Platform::Matrix& out) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Platform::Matrix matrix;
    bool read = true;
    for (int i = 0; i < 9 && read; ++i) {
        // Entry i goes to row i / 3 and column i % 3, so i = 5 fills m[1][2]. The first entry has
        // no comma before it; for the others the comma is read first, and the first failure ends
        // the loop.
        char comma = ',';
        float& entry = matrix.m[i / 3][i % 3];
        read =
            (i == 0 || (in >> comma && comma == ',')) && in >> entry && std::isfinite(entry) && std::abs(entry) <= 10;
    }
    // A tenth value leaves its comma unread and is refused here. The caller's matrix is replaced
    // only after all nine entries pass, never in part.
    if (!read || !(in >> std::ws).eof()) {
        return "expected nine numbers from -10 to 10, row after row, such as 1.01,0,0,0,1,0,0,0,1, got " +
               Platform::Utf8::Quote(text);
    }
    out = matrix;
    return "";
}

std::string ParseScreenshot(const std::string& text, Options& options) {
    // The first colon splits the text, so the file name may hold more of them: "1.5:a:b.png" means
    // time 1.5 and file a:b.png. Without a colon the time part is empty, which ParseFinite
    // refuses.
    const size_t colon = text.find(':');
    const std::optional<double> t = ParseFinite(text.substr(0, colon == std::string::npos ? 0 : colon));
    if (colon == std::string::npos || colon + 1 == text.size() || !t) {
        return "expected T:FILE, such as 1.5:level.png, got " + Platform::Utf8::Quote(text);
    }
    // ParseFinite has already ruled out infinities and NaN, so these two comparisons cover every
    // remaining value.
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
    // No variable is bound to the option; parse writes the result itself. The callback holds parse
    // by copy because it runs inside cli.parse, long after this function has returned.
    return cli.add_option(name, description)->each([parse](const std::string& text) {
        if (const std::string problem = parse(text); !problem.empty()) {
            throw CLI::ValidationError(problem);
        }
    });
}

std::string IsNotAFile(const std::string& dir) {
    // The error_code overloads return false on a failed lookup instead of throwing. A folder that
    // does not exist yet passes, as does an empty name, which ParseCommandLine checks separately
    // for --data-dir.
    std::error_code ec;
    const bool file = std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec);
    return file ? "expected a folder, got the file " + Platform::Utf8::Quote(dir) : "";
}

std::string IsADemo(const std::string& name) {
    // Demos() decides which names pass, but the names in this message and in the option's help are
    // written by hand and need editing when a demo is added.
    return Demos().contains(name) ? ""
                                  : "no demo is named " + Platform::Utf8::Quote(name) + "; known: render, controls";
}

} // namespace

std::string SystemLanguageFromEnvironment() {
    // The order follows POSIX, where LC_ALL overrides LC_MESSAGES and that overrides LANG. The
    // value is returned as it stands, with any encoding suffix, such as pl_PL.UTF-8.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "";
}

Platform::ColorScheme SystemColorScheme(const std::string& systemTheme) {
    // Any text but "light" counts as dark here; the command line lets only the two names through.
    if (!systemTheme.empty()) {
        return systemTheme == "light" ? Platform::ColorScheme::Light : Platform::ColorScheme::Dark;
    }
    const char* gtk = std::getenv("GTK_THEME");
    if (!gtk || !*gtk) {
        return Platform::ColorScheme::Dark;
    }
    // The dark variant of a theme ("Adwaita:dark"), or a theme that is dark ("Arc-Dark").
    std::string name(gtk);
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only the end of the name counts: "Arc-Dark" is lowered to "arc-dark" and matches, while
    // plain "Adwaita" matches neither ending and is light.
    return name.ends_with(":dark") || name.ends_with("-dark") ? Platform::ColorScheme::Dark
                                                              : Platform::ColorScheme::Light;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "spirit-level";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path starts at ".", so the data lands under the current folder.
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "spirit-level";
}

namespace {

std::filesystem::path HomeDir() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// XDG_DOCUMENTS_DIR="$HOME/Documents": a quoted absolute path or one under $HOME, as
// user-dirs.dirs holds it; empty for anything else.
std::filesystem::path DocumentsEntry(const std::string& line) {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    // The key includes the opening quote, so the size test makes sure that the last quote is a
    // second one. A line that stops right after the opening quote would otherwise pass and make
    // the length below wrap around.
    if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') {
        return {};
    }
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME/")) {
        // Six characters are "$HOME/" with its slash, so what is left is relative:
        // "$HOME/Documents" gives Documents under the home folder. With the slash kept, operator/
        // would take the right side as absolute and drop the home folder.
        return HomeDir() / value.substr(6);
    }
    return value.starts_with("/") ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path DefaultDocumentsDir() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config ? std::filesystem::path(config) : HomeDir() / ".config") / "user-dirs.dirs";
    // A missing or unreadable file gives no lines, so the home folder is returned. The first
    // usable entry wins; lines commented out with # do not start with the key and are passed over.
    std::ifstream in(dirs);
    for (std::string line; std::getline(in, line);) {
        if (const std::filesystem::path documents = DocumentsEntry(line); !documents.empty()) {
            return documents;
        }
    }
    return HomeDir();
}

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
    // An option bound to a field leaves it untouched when absent from argv, so the defaults are
    // those Options was built with. The callbacks below hold options by reference, which is enough
    // because they all run inside cli.parse.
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
    AddParsed(cli, "--sensor-matrix",
              "Sensor gain and cross-axis error, a 3x3 matrix A,B,C,D,E,F,G,H,I row after row, applied to "
              "gravity before the bias and noise (default the identity)",
              [&](const std::string& s) { return ParseMatrix(s, options.sensorMatrix); });
    cli.add_option("--sensor-noise", options.sensorNoise,
                   "White sensor noise in g, standard deviation per axis, fixed seed (default 0)")
        ->check(Within(0, 10, "g"));
    CLI::Option* replay = cli.add_option("--replay", options.replay, "CSV of t,x,y,z samples; overrides --pose")
                              ->check(CLI::ExistingFile);
    // Excluding replay makes the two together a usage error, as both would supply the samples. The
    // pointer from the --replay registration is needed, so that one comes first.
    cli.add_flag("--simulated-phone", options.simulatedPhone,
                 "The window's simulated phone instead of --pose: drags and the keys Up, Down, Left, Right, L, T, "
                 "E and F move it")
        ->excludes(replay);
    cli.add_option("--script", options.script, "Actions, one a line: T ACTION ARGS")->check(CLI::ExistingFile);
    cli.add_option("--duration", options.durationSeconds, "Simulated seconds to run")
        ->check(Within(0, kMaxRunSeconds, "seconds"));
    cli.add_option("--trace", options.trace, "Write one JSON object a line per frame");
    // CLI11 refuses a repeated single-value option by default; take_all lets this one repeat, and
    // each use appends one entry to options.screenshots.
    AddParsed(cli, "--screenshot", "PNG of the frame at time T, T:FILE (repeatable)", [&](const std::string& s) {
        return ParseScreenshot(s, options);
    })->take_all();
    AddParsed(cli, "--clock", "Fixed local date and time, YYYY-MM-DDTHH:MM", [&](const std::string& s) {
        Platform::DateTime clock;
        if (!Platform::DateTime::Parse(s, clock)) {
            return "expected YYYY-MM-DDTHH:MM, such as 2024-03-05T09:07, got " + Platform::Utf8::Quote(s);
        }
        options.clock = clock;
        // Spelled as std::string because a lambda without a stated return type needs the same type
        // from each return.
        return std::string();
    });
    cli.add_option("--demo", options.demo, "Show a demo scene instead of the app: render, controls")->check(IsADemo);
    cli.add_option("--locale", options.locale, "The system language the app sees, such as pl-PL");
    cli.add_option("--system-theme", options.systemTheme, "The device's colour scheme the app sees: dark or light")
        ->check(CLI::IsMember({"dark", "light"}));
    cli.add_option("--documents-dir", options.documentsDir,
                   "Folder the clipboard's export writes to (default: the desktop's documents folder, else home)")
        ->check(IsNotAFile);
    // CLI11 looks the excluded name up at once and throws when it is unknown, so --headless must
    // be registered before this option.
    cli.add_option("--export", options.exportFile,
                   "Write the saved readings to FILE and exit: CSV, or the stored JSON for a .json name; - for "
                   "standard output")
        ->excludes("--headless");
    try {
        cli.parse(argc, argv);
        // An empty name would look like an absent option further down and silently select the
        // default folder or memory, so count is used to tell the two apart.
        if (cli.count("--data-dir") > 0 && options.dataDir.empty()) {
            throw CLI::ValidationError("--data-dir", "expected a folder, got an empty name");
        }
    } catch (const CLI::ParseError& e) {
        // The call to exit prints the help or the error and returns CLI11's own code, zero for
        // --help. The various error codes are all folded into 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // A headless run is a test's or a tool's: it never touches the desktop app's own settings.
    if (options.dataDir.empty() && !options.headless) {
        options.dataDir = DefaultDataDir();
    }
    // Unlike the data folder, this default applies to headless runs as well.
    if (options.documentsDir.empty()) {
        options.documentsDir = DefaultDocumentsDir();
    }
    return std::nullopt;
}

} // namespace App
