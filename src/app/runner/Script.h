#pragma once

#include "platform/math/Vector.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace App {

// One line of a headless script: "T ACTION ARGS…", T in seconds.
struct ScriptAction {
    enum class Kind { Pose, Tap, Press, Release, Back, Type, Screenshot, Quit, Layout, Drag, Enter };

    double time = 0.0;
    Kind kind = Kind::Quit;
    Platform::Vector3 pose;  // Pose
    Platform::Vector2 delta; // Drag: pixels, x right, y up
    double seconds = 0.0;    // Drag: how long the finger moves
    std::string argument;    // the control name, the typed text or the screenshot file
    int line = 0;            // for messages
};

// Actions in the order of their times (lines with equal times keep their order).
struct Script {
    std::vector<ScriptAction> actions;

    // Nothing on a malformed line; error then says which line and why.
    static std::optional<Script> Parse(std::istream& in, std::string& error);
    // When the last action has happened, a drag's movement included.
    double LastTime() const;
};

} // namespace App
