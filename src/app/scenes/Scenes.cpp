/*
 * Picks what the engine starts with: an empty demo name builds the app, any other name is looked
 * up in a table of builder functions. For the app, the tween module, the localization service and
 * the level's scene are set up first, then the launcher object is built. The level is not built
 * here; its builder is only registered under the launcher's main scene key.
 */
#include "app/scenes/Scenes.h"

#include "app/demo/ControlsDemo.h"
#include "app/demo/RenderDemo.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/tween/TweenModule.h"
#include "services/AppLauncher.h"

namespace App {

void BuildApp(Platform::Engine& engine, const LevelSceneOptions& level) {
    Platform::TweenModule::Of(engine);
    engine.AddModule<Platform::LocalizationService>(engine, Platform::AssetFiles::DefaultDirectory() / "locales");
    // level is captured by copy: the reference may be to the default argument, a temporary that is
    // gone by the time the launcher opens the scene.
    Platform::AssetSystem::Of(engine).RegisterScene(Kalvimo::Scripts::Launcher::AppLauncher::MainSceneKey,
                                                    [level](Platform::Engine& e) { BuildLevelScene(e, level); });
    engine.Build([&] { engine.CreateObject("Launcher").AddComponent<Kalvimo::Scripts::Launcher::AppLauncher>(); });
}

const std::map<std::string, std::function<void(Platform::Engine&)>, std::less<>>& Demos() {
    static const std::map<std::string, std::function<void(Platform::Engine&)>, std::less<>> demos{
        {"render", Demo::BuildRenderDemo},
        {"controls", Demo::ControlsDemo::Build},
    };
    return demos;
}

bool BuildScene(Platform::Engine& engine, const std::string& demo, const LevelSceneOptions& level) {
    if (demo.empty()) {
        BuildApp(engine, level);
        return true;
    }
    const auto found = Demos().find(demo);
    if (found == Demos().end()) {
        // The known names are written out by hand, so a demo added to the table needs adding here
        // too.
        Platform::Log::Error("Unknown demo \"" + demo + "\"; known: render, controls");
        return false;
    }
    found->second(engine);
    return true;
}

} // namespace App
