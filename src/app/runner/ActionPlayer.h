#pragma once

#include "app/runner/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace App {

// Performs script actions on a running app as a user would: fingers on named controls, the
// back key, typed text. The headless runner and the web page's automation handle share it.
class ActionPlayer {
public:
    explicit ActionPlayer(Platform::Engine& engine_) : engine(engine_) {}

    // What pose and screenshot actions do here; unset, they are ignored with a log line.
    std::function<void(const ScriptAction&)> onPose;
    std::function<void(const std::string& file)> onScreenshot;

    // Call before each frame's actions: lifts the fingers of the last frame's taps.
    void BeginFrame();
    void Apply(const ScriptAction& action);

    // What is wrong with the control names that the actions use (empty when all exist).
    static std::string CheckControls(const Script& script);

private:
    void Tap(const std::string& control);
    void Touch(const std::string& control, bool down);

    Platform::Engine& engine;
    std::vector<std::string> releaseNextFrame;
};

} // namespace App
