#pragma once

#include "app/level/LevelScene.h"

#include <functional>
#include <map>
#include <string>

namespace Platform {
class Engine;
}

namespace App {

// The demo scenes by name: "render" (sprites, text, blending), "controls" (every control).
const std::map<std::string, std::function<void(Platform::Engine&)>, std::less<>>& Demos();

// The app itself: the launcher scene, which opens the level once the localization service is
// ready. The page builds only this, so that the demos stay out of its download.
void BuildApp(Platform::Engine& engine, const LevelSceneOptions& level = {});

// Builds the named demo scene, or for an empty name the app itself (BuildApp). False (with a
// log line) for an unknown name.
bool BuildScene(Platform::Engine& engine, const std::string& demo, const LevelSceneOptions& level = {});

} // namespace App
