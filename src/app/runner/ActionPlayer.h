#pragma once

#include "app/runner/Script.h"
#include "platform/math/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace App {

// The middle of the screen, whatever lies there: a drag there tilts the simulated phone.
inline constexpr std::string_view kScreenControl = "screen";

// Performs script actions on a running app as a user would: fingers on named controls, drags,
// the back key, typed text. The headless runner and the web page's automation handle share it.
class ActionPlayer {
public:
    explicit ActionPlayer(Platform::Engine& engine_) : engine(engine_) {}

    // What pose and screenshot actions do here; unset, they are ignored with a log line.
    std::function<void(const ScriptAction&)> onPose;
    std::function<void(const std::string& file)> onScreenshot;

    // Call before each frame's actions with the frame's start in seconds: lifts the fingers of
    // the last frame's taps and moves the drags on.
    void BeginFrame(double now);
    void Apply(const ScriptAction& action);

    // What is wrong with the control names that the actions use (empty when all exist).
    static std::string CheckControls(const Script& script);
    // The names of the controls a finger can reach now (active, and not under another screen),
    // one per object, in reading order: rows from the top, each from the left.
    std::vector<std::string> ControlsOnScreen() const;
    // The active object of a control name, or nullptr.
    Platform::GameObject* ControlObject(const std::string& control) const;

private:
    // A finger moving from a control's centre in even steps, one a frame.
    struct Drag {
        Platform::Vector2 from;
        Platform::Vector2 delta;
        double startTime = 0.0;
        double seconds = 0.0;
    };

    void Tap(const std::string& control);
    void Touch(const std::string& control, bool down);
    void StartDrag(const ScriptAction& action);
    void MoveDrags();
    std::optional<Platform::Vector2> ControlCentre(const std::string& control) const;

    Platform::Engine& engine;
    std::vector<std::string> releaseNextFrame;
    std::vector<Drag> drags;
    double now = 0.0;
};

} // namespace App
