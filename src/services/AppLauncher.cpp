/*
 * Holds the main scene back until localization has finished initialising, well or badly. A failed
 * or absent service only adds a log line, so the scene load at the end is reached on every path.
 */
#include "services/AppLauncher.h"

#include "platform/assets/AssetSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/i18n/LocalizationService.h"

namespace Kalvimo::Scripts::Launcher {

void AppLauncher::Start() { StartRoutine(Launch()); }

Platform::Routine AppLauncher::Launch() {
    Platform::Engine& engine = GetEngine();
    if (auto* localization = engine.GetModule<Platform::LocalizationService>()) {
        // The operation sits in a member, which the wait condition reads through this each time it
        // is checked.
        initialization = localization->InitializationOperation();
        co_await Platform::WaitUntil{[this] { return initialization.IsDone(); }};
        if (!initialization.Succeeded()) {
            Platform::Log::Warning("Localization did not initialise; the app starts in the default language");
        }
    } else {
        Platform::Log::Error("There is no localization service; the app starts without localized texts");
    }
    Platform::AssetSystem::Of(engine).LoadScene(MainSceneKey);
}

} // namespace Kalvimo::Scripts::Launcher
