#include "app/NativeApp.h"

#include "app/level/PhoneTiltControl.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/DesktopLinkHandlers.h"
#include "platform/backends/native/IioAccelerometer.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/FolderSharing.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/SimulatedPhone.h"

#include <cstdlib>
#include <string_view>

namespace App {

namespace {

// SPIRIT_SOFTWARE_RENDER=1 draws every frame with Cairo, for comparing the two paths.
Platform::SdlOptions WindowOptions() {
    Platform::SdlOptions window;
    window.title = "Spirit level";
    const char* software = std::getenv("SPIRIT_SOFTWARE_RENDER");
    if (software && std::string_view(software) != "" && std::string_view(software) != "0") {
        window.renderPath = Platform::RenderPath::Software;
    }
    return window;
}

} // namespace

int RunNative(const Options& options) {
    Platform::Engine engine;
    engine.SetSettingsStore(std::make_unique<Platform::SqliteSettingsStore>(options.dataDir / "settings.db"));
    engine.GetApplication().SystemLanguage = options.locale.empty() ? SystemLanguageFromEnvironment() : options.locale;
    engine.GetApplication().SystemColorScheme = SystemColorScheme(options.systemTheme);
    engine.GetApplication().LinkSchemes = Platform::DesktopLinkHandlers::Schemes();
    engine.GetApplication().FixedLocalTime = options.clock;
    engine.GetApplication().Sharing = std::make_shared<Platform::FolderSharing>(options.documentsDir);
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    Platform::SdlBackend backend(engine, renderer, WindowOptions());
    if (!backend.Open()) {
        return 1;
    }
    // Without an accelerometer, a phone in software that dragging and the keys tilt.
    const std::unique_ptr<Platform::IioAccelerometer> sensor = Platform::IioAccelerometer::Find();
    Platform::SimulatedPhone phone(100.0f, 0.0004f);
    // About 40 mg off, across all three axes, as a real sensor out of the box: enough for the
    // calibration to matter.
    phone.SetBias(SimulatedBias);
    backend.SetSource(sensor ? static_cast<Platform::AccelerometerSource*>(sensor.get()) : &phone);
    if (!sensor) {
        AddPhoneTiltControl(engine, phone);
    }
    if (!BuildScene(engine, options.demo, {.simulatedSensor = !sensor})) {
        return 2;
    }
    return backend.Run();
}

} // namespace App
