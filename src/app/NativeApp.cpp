#include "app/NativeApp.h"

#include "app/Scenes.h"
#include "app/level/PhoneTiltControl.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/SimulatedPhone.h"

namespace App {

int RunNative(const Options& options) {
    Platform::Engine engine;
    engine.SetSettingsStore(std::make_unique<Platform::SqliteSettingsStore>(options.dataDir / "settings.db"));
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    Platform::SdlBackend backend(engine, renderer);
    if (!backend.Open()) {
        return 1;
    }
    // No accelerometer on this machine: a phone in software, tilted by dragging and the keys.
    Platform::SimulatedPhone phone(100.0f, 0.0004f);
    backend.SetSource(&phone);
    engine.Build([&] {
        Platform::GameObject& tilt = engine.CreateObject("SimulatedPhone");
        tilt.AddComponent<PhoneTiltControl>().phone = &phone;
        engine.KeepOnSceneLoad(tilt);
    });
    if (!BuildScene(engine, options.demo, {.simulatedSensor = true})) {
        return 2;
    }
    return backend.Run();
}

} // namespace App
