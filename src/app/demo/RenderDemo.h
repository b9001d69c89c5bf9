#pragma once

namespace Platform {
class Engine;
}

namespace App::Demo {

// The drawing demo: vector art sprites rotated, scaled, tinted and alpha-blended, a highlight
// clipped to a band by its material, and world-space text on its own sorting layer. Expects a
// Renderer module on the engine.
void BuildRenderDemo(Platform::Engine& engine);

} // namespace App::Demo
