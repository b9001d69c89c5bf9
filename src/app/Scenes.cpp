#include "app/Scenes.h"

#include "app/demo/ControlsDemo.h"
#include "app/demo/RenderDemo.h"
#include "platform/core/Log.h"

namespace App {

bool BuildScene(Platform::Engine& engine, const std::string& demo) {
    if (demo.empty()) {
        return true; // the level screen is not built yet: an empty scene
    }
    if (demo == "render") {
        Demo::BuildRenderDemo(engine);
        return true;
    }
    if (demo == "controls") {
        Demo::ControlsDemo::Build(engine);
        return true;
    }
    Platform::Log::Error("Unknown demo \"" + demo + "\"; known: render, controls");
    return false;
}

} // namespace App
