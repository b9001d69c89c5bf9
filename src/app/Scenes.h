#pragma once

#include <string>

namespace Platform {
class Engine;
}

namespace App {

// Builds the named demo scene, or the app's own scene for an empty name. False (with a log
// line) for an unknown name.
bool BuildScene(Platform::Engine& engine, const std::string& demo);

} // namespace App
