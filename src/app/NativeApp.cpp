#include "app/NativeApp.h"

#include "app/Scenes.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/render/Renderer.h"

namespace App {

int RunNative(const Options& options) {
    Platform::Engine engine;
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    Platform::SdlBackend backend(engine, renderer);
    if (!backend.Open()) {
        return 1;
    }
    if (!BuildScene(engine, options.demo)) {
        return 2;
    }
    return backend.Run();
}

} // namespace App
