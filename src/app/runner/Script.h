#pragma once

#include "platform/math/Vector.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace App {

// One line of a headless script: "T ACTION ARGS…", T in seconds.
struct ScriptAction {
    enum class Kind { Pose, Tap, Press, Release, Back, Type, Screenshot, Quit, Layout };

    double time = 0.0;
    Kind kind = Kind::Quit;
    Platform::Vector3 pose; // Pose
    std::string argument;   // the control name, the typed text or the screenshot file
    int line = 0;           // for messages
};

// Actions in the order of their times (lines with equal times keep their order).
struct Script {
    std::vector<ScriptAction> actions;

    // Nothing on a malformed line; error then says which line and why.
    static std::optional<Script> Parse(std::istream& in, std::string& error);
    double LastTime() const { return actions.empty() ? 0.0 : actions.back().time; }
};

} // namespace App
