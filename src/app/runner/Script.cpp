#include "app/runner/Script.h"

#include "platform/core/AccelerationSample.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace App {

namespace {

using Kind = ScriptAction::Kind;

const std::map<std::string, Kind, std::less<>>& ActionNames() {
    static const std::map<std::string, Kind, std::less<>> names{
        {"pose", Kind::Pose},     {"tap", Kind::Tap},   {"press", Kind::Press},           {"release", Kind::Release},
        {"back", Kind::Back},     {"type", Kind::Type}, {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
        {"layout", Kind::Layout}, {"drag", Kind::Drag}, {"enter", Kind::Enter},
    };
    return names;
}

bool ReadNumber(std::istream& in, double& out) {
    in >> out;
    return static_cast<bool>(in) && std::isfinite(out);
}

std::string Rest(std::istream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ' || rest.back() == '\t')) {
        rest.pop_back();
    }
    return rest;
}

bool IsControlName(const std::string& name) { return !name.empty() && name.find_first_of(" \t") == std::string::npos; }

std::string ReadDrag(std::istringstream& in, ScriptAction& action) {
    double dx, dy;
    if (!(in >> action.argument) || !ReadNumber(in, dx) || !ReadNumber(in, dy) || !ReadNumber(in, action.seconds) ||
        action.seconds < 0.0) {
        return "drag needs a control name, DX and DY in pixels and SECONDS";
    }
    // Checked as floats, where a large double has become infinite.
    action.delta = {static_cast<float>(dx), static_cast<float>(dy)};
    if (!Platform::IsFinite(action.delta) || action.seconds > kMaxRunSeconds) {
        return "drag's DX and DY must be finite pixels and SECONDS at most " + Plain(kMaxRunSeconds);
    }
    return Rest(in).empty() ? "" : "drag takes exactly NAME DX DY SECONDS";
}

// Fills the action's arguments; returns what is wrong, or nothing.
std::string ReadArguments(std::istringstream& in, ScriptAction& action) {
    switch (action.kind) {
    case Kind::Pose: {
        double x, y, z;
        if (!ReadNumber(in, x) || !ReadNumber(in, y) || !ReadNumber(in, z)) {
            return "pose needs three numbers X Y Z";
        }
        // Checked as floats, where a large double has become infinite.
        action.pose = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        if (!Platform::IsPlausibleAcceleration(action.pose)) {
            return "pose X Y Z must be numbers within " +
                   Plain(static_cast<double>(Platform::kMaxPlausibleAcceleration)) + " g";
        }
        return Rest(in).empty() ? "" : "pose takes exactly three numbers";
    }
    case Kind::Tap:
    case Kind::Press:
    case Kind::Release:
        action.argument = Rest(in);
        return IsControlName(action.argument) ? "" : "expected one control name";
    case Kind::Drag:
        return ReadDrag(in, action);
    case Kind::Screenshot:
        action.argument = Rest(in);
        return action.argument.empty() ? "expected a file name" : "";
    case Kind::Type:
        action.argument = Rest(in);
        return action.argument.empty() ? "expected the text to type" : "";
    case Kind::Back:
    case Kind::Quit:
    case Kind::Layout:
    case Kind::Enter:
        return Rest(in).empty() ? "" : "this action takes no arguments";
    }
    return "";
}

} // namespace

std::string Plain(double value) {
    // printf, not to_chars: the web build's library has no floating-point to_chars.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

double Script::LastTime() const {
    double last = 0.0;
    for (const ScriptAction& action : actions) {
        last = std::max(last, action.time + action.seconds);
    }
    return last;
}

std::optional<Script> Script::Parse(std::istream& in, std::string& error) {
    Script script;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        ScriptAction action;
        action.line = lineNumber;
        std::string name;
        if (!ReadNumber(fields, action.time) || action.time < 0.0 || action.time > kMaxRunSeconds) {
            error = "line " + std::to_string(lineNumber) + ": expected a time from 0 to " + Plain(kMaxRunSeconds) +
                    " seconds first, got " + Platform::Utf8::Quote(line);
            return std::nullopt;
        }
        fields >> name;
        const auto kind = ActionNames().find(name);
        if (kind == ActionNames().end()) {
            error = "line " + std::to_string(lineNumber) + ": unknown action " + Platform::Utf8::Quote(name);
            return std::nullopt;
        }
        action.kind = kind->second;
        if (const std::string problem = ReadArguments(fields, action); !problem.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        script.actions.push_back(std::move(action));
    }
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return script;
}

} // namespace App
