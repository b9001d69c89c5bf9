#pragma once

#include "app/level/LevelScene.h"
#include "app/screens/BarHeights.h"

class UIScreen;

namespace Platform {
class Engine;
}

namespace App {

// The interface over the level: the bars, and the hint that the sensor is simulated. The menu
// button opens settings.
void AddLevelInterface(Platform::Engine& engine, const LevelSceneOptions& options, UIScreen& settings);

} // namespace App
