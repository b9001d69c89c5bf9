/*
 * Puts together the windowed app: the constructor fills in the engine's services and creates the
 * window object, Start opens the window, picks the sensor and builds the scene, and Run adds the
 * frame loop. The choice between a real accelerometer and the simulated phone is made once, in
 * Start, and decides both the tilt controls and what the scene is told.
 */
#include "app/NativeApp.h"

#include "app/level/PhoneTiltControl.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/DesktopLinkHandlers.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/FolderSharing.h"
#include "platform/render/Renderer.h"

#include <cstdlib>
#include <string_view>

namespace App {

namespace {

// SPIRIT_SOFTWARE_RENDER=1 draws every frame with Cairo, for comparing the two paths.
Platform::SdlOptions WindowOptions(Platform::FrameClock* clock) {
    Platform::SdlOptions window;
    window.title = "Spirit level";
    const char* software = std::getenv("SPIRIT_SOFTWARE_RENDER");
    // Unset, empty and "0" leave the default path; any other value, even "false", selects
    // software.
    if (software && std::string_view(software) != "" && std::string_view(software) != "0") {
        window.renderPath = Platform::RenderPath::Software;
    }
    window.clock = clock;
    return window;
}

} // namespace

// Only prepares: nothing here reports failure, and the phone gets its bias even if a real sensor
// is found later.
NativeApp::NativeApp(const Options& options_, Platform::FrameClock* clock) : options(options_) {
    engine.SetSettingsStore(std::make_unique<Platform::SqliteSettingsStore>(options.dataDir / "settings.db"));
    // A locale given in the options wins over the environment.
    engine.GetApplication().SystemLanguage = options.locale.empty() ? SystemLanguageFromEnvironment() : options.locale;
    engine.GetApplication().SystemColorScheme = SystemColorScheme(options.systemTheme);
    engine.GetApplication().LinkSchemes = Platform::DesktopLinkHandlers::Schemes();
    engine.GetApplication().FixedLocalTime = options.clock;
    engine.GetApplication().Sharing = std::make_shared<Platform::FolderSharing>(options.documentsDir);
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    window = std::make_unique<Platform::SdlBackend>(engine, renderer, WindowOptions(clock));
    phone.SetBias(SimulatedBias);
}

// Stops at the first failure: 1 when the window does not open, 2 when the scene cannot be built.
std::optional<int> NativeApp::Start() {
    if (!window->Open()) {
        return 1;
    }
    sensor = Platform::IioAccelerometer::Find();
    // The two pointers have different types, so one is cast to the shared base for the conditional
    // to compile. The source is set before the scene is built.
    window->SetSource(sensor ? static_cast<Platform::AccelerometerSource*>(sensor.get()) : &phone);
    if (!sensor) {
        AddPhoneTiltControl(engine, phone);
    }
    if (!BuildScene(engine, options.demo, {.simulatedSensor = !sensor})) {
        return 2;
    }
    return std::nullopt;
}

// An empty result from Start means success, so any value it holds ends the process before the
// loop.
int NativeApp::Run() {
    if (const std::optional<int> failed = Start()) {
        return *failed;
    }
    return window->Run();
}

} // namespace App
