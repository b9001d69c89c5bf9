/*
 * Reads a headless script into a list of actions sorted by time. Script::Parse goes line by line,
 * takes the time and the action name through Fields, a cursor that eats the line from the left,
 * and leaves the rest to ReadArguments, which checks what that kind of action needs. The first bad
 * line ends the parse with no script and an error that starts with its line number. Plain writes
 * the limits into these messages and into those of the command line.
 */
#include "app/runner/Script.h"

#include "platform/core/AccelerationSample.h"
#include "platform/core/TextLines.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace App {

namespace {

using Kind = ScriptAction::Kind;

const std::map<std::string, Kind, std::less<>>& ActionNames() {
    // With std::less<> the map can be searched by the string_view that Fields::Word returns,
    // without building a string.
    static const std::map<std::string, Kind, std::less<>> names{
        {"pose", Kind::Pose},     {"tap", Kind::Tap},   {"press", Kind::Press},           {"release", Kind::Release},
        {"back", Kind::Back},     {"type", Kind::Type}, {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
        {"layout", Kind::Layout}, {"drag", Kind::Drag}, {"enter", Kind::Enter},           {"key", Kind::Key},
    };
    return names;
}

using Platform::Key;

// Names are matched exactly, so "up" is not a key name while "Up" is.
const std::map<std::string, Key, std::less<>>& KeyNames() {
    static const std::map<std::string, Key, std::less<>> names{
        {"Back", Key::Back},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Enter", Key::Enter},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Home", Key::Home},
        {"End", Key::End},
        {"Tab", Key::Tab},
        {"Space", Key::Space},
        {"R", Key::R},
        {"L", Key::L},
        {"T", Key::T},
        {"E", Key::E},
        {"F", Key::F},
        {"VolumeUp", Key::VolumeUp},
        {"VolumeDown", Key::VolumeDown},
    };
    return names;
}

// The fields of one script line, split at spaces and tabs.
class Fields {
public:
    // Only a view is kept, so the line must outlive this object and the words taken from it.
    explicit Fields(std::string_view line) : rest(line) {}

    std::string_view Word() {
        // Taking the minimum turns npos into the line's length, so a spent line gives an empty
        // word instead of an exception from substr. From " tap ok", start is 1 and end is 4: the
        // word is "tap" and " ok" remains.
        const size_t start = std::min(rest.find_first_not_of(kBlank), rest.size());
        const size_t end = std::min(rest.find_first_of(kBlank, start), rest.size());
        const std::string_view word = rest.substr(start, end - start);
        rest.remove_prefix(end);
        return word;
    }

    // The next field, when the whole of it is a finite number. strtod reads the C locale's
    // numbers: the program never sets another.
    bool Number(double& out) {
        // The copy supplies the terminating zero that strtod needs, which a view into the line
        // does not have.
        const std::string word(Word());
        char* end = nullptr;
        out = std::strtod(word.c_str(), &end);
        // The end test refuses "5px", and isfinite refuses "inf", "nan" and overflows such as
        // 1e999, all of which strtod accepts. The field is used up even when this returns false.
        return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
    }

    // Everything after the fields read so far, without the blanks around it.
    std::string Rest() {
        // The cursor does not move here, unlike in Word. Blanks inside the text survive, so "type
        // two  words" types both words with both spaces.
        const size_t start = rest.find_first_not_of(kBlank);
        if (start == std::string_view::npos) {
            return "";
        }
        const size_t end = rest.find_last_not_of(kBlank);
        return std::string(rest.substr(start, end - start + 1));
    }

private:
    static constexpr std::string_view kBlank = " \t\r";
    std::string_view rest;
};

bool IsControlName(const std::string& name) { return !name.empty() && name.find_first_of(" \t") == std::string::npos; }

std::string ReadDrag(Fields& in, ScriptAction& action) {
    double dx, dy;
    action.argument = in.Word();
    // The fields are read in the order of this condition, and the first failure stops it, so dx
    // and dy are used below only after both were read.
    if (action.argument.empty() || !in.Number(dx) || !in.Number(dy) || !in.Number(action.seconds) ||
        action.seconds < 0.0) {
        return "drag needs a control name, DX and DY in pixels and SECONDS";
    }
    // Checked as floats, where a large double has become infinite.
    action.delta = {static_cast<float>(dx), static_cast<float>(dy)};
    if (!Platform::IsFinite(action.delta) || action.seconds > kMaxRunSeconds) {
        return "drag's DX and DY must be finite pixels and SECONDS at most " + Plain(kMaxRunSeconds);
    }
    return in.Rest().empty() ? "" : "drag takes exactly NAME DX DY SECONDS";
}

// Fills the action's arguments; returns what is wrong, or nothing.
std::string ReadArguments(Fields& in, ScriptAction& action) {
    switch (action.kind) {
    case Kind::Pose: {
        double x, y, z;
        if (!in.Number(x) || !in.Number(y) || !in.Number(z)) {
            return "pose needs three numbers X Y Z";
        }
        // Checked as floats, where a large double has become infinite.
        action.pose = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        if (!Platform::IsPlausibleAcceleration(action.pose)) {
            return "pose X Y Z must be numbers within " +
                   Plain(static_cast<double>(Platform::kMaxPlausibleAcceleration)) + " g";
        }
        return in.Rest().empty() ? "" : "pose takes exactly three numbers";
    }
    case Kind::Tap:
    case Kind::Press:
    case Kind::Release:
        action.argument = in.Rest();
        return IsControlName(action.argument) ? "" : "expected one control name";
    case Kind::Drag:
        return ReadDrag(in, action);
    case Kind::Key: {
        // The whole remainder is looked up as one name, so "key Up Down" is refused as unknown.
        const auto key = KeyNames().find(in.Rest());
        if (key == KeyNames().end()) {
            return "key needs one key name, such as Up, L or VolumeDown";
        }
        action.key = key->second;
        return "";
    }
    case Kind::Screenshot:
        action.argument = in.Rest();
        return action.argument.empty() ? "expected a file name" : "";
    case Kind::Type:
        action.argument = in.Rest();
        return action.argument.empty() ? "expected the text to type" : "";
    case Kind::Back:
    case Kind::Quit:
    case Kind::Layout:
    case Kind::Enter:
        return in.Rest().empty() ? "" : "this action takes no arguments";
    }
    return "";
}

} // namespace

std::string Plain(double value) {
    // printf, not to_chars: the web build's library has no floating-point to_chars.
    char text[64];
    // Fifteen significant digits keep 1e7 as 10000000, where the default six would give 1e+07, and
    // still print 0.1 as 0.1; seventeen would show its rounding error.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

double Script::LastTime() const {
    double last = 0.0;
    for (const ScriptAction& action : actions) {
        // The last action in the list need not end last: a drag at 2 lasting 1.5 ends at 3.5,
        // after a tap at 3. For other kinds seconds stays 0. An empty script gives 0.
        last = std::max(last, action.time + action.seconds);
    }
    return last;
}

std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
    Script script;
    int lineNumber = 0;
    for (const std::string_view view : Platform::TextLines::Split(text)) {
        // Fields looks into this copy, which lives for one pass of the loop; the action stores its
        // argument as a string of its own.
        const std::string line(view);
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the script's text.
        ++lineNumber;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        Fields fields(line);
        ScriptAction action;
        action.line = lineNumber;
        if (!fields.Number(action.time) || action.time < 0.0 || action.time > kMaxRunSeconds) {
            error = "line " + std::to_string(lineNumber) + ": expected a time from 0 to " + Plain(kMaxRunSeconds) +
                    " seconds first, got " + Platform::Utf8::Quote(line);
            return std::nullopt;
        }
        const std::string_view name = fields.Word();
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
    // A plain sort could swap a press and a release written for the same time.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return script;
}

} // namespace App
