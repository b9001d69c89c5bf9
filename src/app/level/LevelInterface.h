#pragma once

#include "app/level/LevelScene.h"

#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace App {

// The interface over the level: the top bar inside the safe area with the layout switch, and
// the hint that the sensor is simulated.
void AddLevelInterface(Platform::Engine& engine, const LevelSceneOptions& options);

// The stable names of the level screen's controls, which scripts tap, press and release.
const std::vector<std::string>& LevelControlNames();

} // namespace App
