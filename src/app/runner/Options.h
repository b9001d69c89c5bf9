#pragma once

#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App {

// The command line of spirit-level, for the window and for the headless runner.
struct Options {
    bool headless = false;
    std::filesystem::path dataDir; // the settings database's folder; headless, empty: memory only
    int width = 1080;
    int height = 2400;
    float dpi = 420.0f;
    int fps = 60;
    float rateHz = 100.0f;
    Platform::Vector3 pose{0, 0, -1};
    Platform::Vector3 sensorBias;  // g, added to every sample
    float sensorNoise = 0.0f;      // g, standard deviation per axis
    Platform::Matrix sensorMatrix; // gain and cross-axis error, applied before the bias
    bool simulatedPhone = false;   // the window's simulated phone, tilted by keys and drags, for the pose
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> trace;
    std::optional<double> durationSeconds;
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    std::string demo; // a demo scene instead of the app, such as "render"
    // The system language the app sees ("pl-PL"); natively LC_ALL, LC_MESSAGES or LANG when empty.
    std::string locale;
    // The device's colour scheme the app sees, "dark" or "light"; natively GTK_THEME's when empty.
    std::string systemTheme;
    std::optional<Platform::DateTime> clock; // the local date and time the app sees, fixed
    // Where the clipboard's export writes; after parsing, the desktop's documents folder when empty.
    std::filesystem::path documentsDir;
    // Write the saved readings here and exit instead of running the app; "-" is standard output.
    std::optional<std::filesystem::path> exportFile;
};

// Parses argv into options. Returns the exit status when the program should end now (0 after
// --help, 2 after a usage error, with the message written), otherwise nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

// The system language from LC_ALL, LC_MESSAGES or LANG, the first that is set; "" when none is.
std::string SystemLanguageFromEnvironment();

// systemTheme when set, else the desktop's scheme as GTK_THEME names it ("Adwaita:dark" and
// "Arc-Dark" are dark, any other theme light); dark when nothing says.
Platform::ColorScheme SystemColorScheme(const std::string& systemTheme);

// $XDG_DATA_HOME/spirit-level, or ~/.local/share/spirit-level.
std::filesystem::path DefaultDataDir();

// The desktop's documents folder as xdg-user-dir tells it (XDG_DOCUMENTS_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs), or the home folder when none is set.
std::filesystem::path DefaultDocumentsDir();

} // namespace App
