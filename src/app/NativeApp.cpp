#include "app/NativeApp.h"

#include "app/Scenes.h"
#include "app/level/PhoneTiltControl.h"
#include "platform/backends/native/IioAccelerometer.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/SimulatedPhone.h"

namespace App {

int RunNative(const Options& options) {
    Platform::Engine engine;
    engine.SetSettingsStore(std::make_unique<Platform::SqliteSettingsStore>(options.dataDir / "settings.db"));
    engine.GetApplication().FixedLocalTime = options.clock;
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    Platform::SdlBackend backend(engine, renderer);
    if (!backend.Open()) {
        return 1;
    }
    // Without an accelerometer, a phone in software that dragging and the keys tilt.
    const std::unique_ptr<Platform::IioAccelerometer> sensor = Platform::IioAccelerometer::Find();
    Platform::SimulatedPhone phone(100.0f, 0.0004f);
    backend.SetSource(sensor ? static_cast<Platform::AccelerometerSource*>(sensor.get()) : &phone);
    if (!sensor) {
        engine.Build([&] {
            Platform::GameObject& tilt = engine.CreateObject("SimulatedPhone");
            tilt.AddComponent<PhoneTiltControl>().phone = &phone;
            engine.KeepOnSceneLoad(tilt);
        });
    }
    if (!BuildScene(engine, options.demo, {.simulatedSensor = !sensor})) {
        return 2;
    }
    return backend.Run();
}

} // namespace App
