#pragma once

#include "platform/math/Vector.h"

#include <functional>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace App {

// The trend graph over slot, a world object of the surface layout, worldSize() world units: in
// the level's interface, where a tap on it clears it.
void AddTrendGraph(Platform::Engine& engine, Platform::GameObject& slot, std::function<Platform::Vector2()> worldSize);

} // namespace App
