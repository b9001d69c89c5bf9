#pragma once

#include "platform/core/Input.h"
#include "platform/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

// The longest run, and the latest time of a script action or screenshot: nearly four months of
// simulated time, far more than any test needs and well inside a frame counter.
inline constexpr double kMaxRunSeconds = 1e7;

// A number for a message as a reader writes it: 10000000 and 0.5, never 1e+07 or 1.000000.
std::string Plain(double value);

// One line of a headless script: "T ACTION ARGS…", T in seconds.
struct ScriptAction {
    enum class Kind { Pose, Tap, Press, Release, Back, Type, Screenshot, Quit, Layout, Drag, Enter, Key };

    double time = 0.0;
    Kind kind = Kind::Quit;
    Platform::Vector3 pose;  // Pose
    Platform::Vector2 delta; // Drag: pixels, x right, y up
    double seconds = 0.0;    // Drag: how long the finger moves
    Platform::Key key{};     // Key
    std::string argument;    // the control name, the typed text or the screenshot file
    int line = 0;            // for messages
};

// Actions in the order of their times (lines with equal times keep their order).
struct Script {
    std::vector<ScriptAction> actions;

    // Nothing on a malformed line; error then says which line and why.
    static std::optional<Script> Parse(std::string_view text, std::string& error);
    // When the last action has happened, a drag's movement included.
    double LastTime() const;
};

} // namespace App
