#pragma once

#include "app/level/LevelScene.h"

class UIScreen;

namespace Platform {
class Engine;
}

namespace App {

// dp of the bars over the level, inside the safe area: the top one holds the
// menu button and the layout switch, the bottom one the level's actions.
inline constexpr float TopBarHeight = 64;
inline constexpr float BottomBarHeight = 72;
// dp of the band above the bottom bar where the hint of a simulated sensor shows and messages
// pop up.
inline constexpr float HintHeight = 56;

// The interface over the level: the bars, and the hint that the sensor is simulated. The menu
// button opens settings.
void AddLevelInterface(Platform::Engine& engine, const LevelSceneOptions& options, UIScreen& settings);

} // namespace App
