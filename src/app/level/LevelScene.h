#pragma once

namespace Platform {
class Engine;
}

namespace App {

struct LevelSceneOptions {
    // Shows the hint that the phone is simulated (no accelerometer on this machine).
    bool simulatedSensor = false;
};

// Builds the level screen: sensing, the board with its vials and bubbles, the readouts, the
// layouts and the interface over them. Call inside Engine::Build.
void BuildLevelScene(Platform::Engine& engine, const LevelSceneOptions& options);

} // namespace App
