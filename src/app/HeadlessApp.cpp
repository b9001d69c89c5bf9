#include "app/HeadlessApp.h"

#include "app/Scenes.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"

#include <string>

namespace App {

int RunHeadless(const HeadlessOptions& options) {
    Platform::Engine engine;
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    if (!BuildScene(engine, options.demo)) {
        return 2;
    }
    Platform::ConstantSource flat({0, 0, -1}, 100.0f);
    Platform::HeadlessBackend backend(engine, options.fps, &flat);
    backend.AttachRenderer(renderer);
    std::vector<ScreenshotRequest> pending = options.screenshots;
    bool failed = false;
    backend.SetScreenshotHook([&](const std::string&, bool written) { failed = failed || !written; });
    backend.SetBeforeFrame([&](Platform::Engine&, double now) {
        // A request is served by the first frame that starts at or after its time.
        std::erase_if(pending, [&](const ScreenshotRequest& r) {
            if (r.seconds > now + 1e-9) {
                return false;
            }
            backend.RequestScreenshot(r.path);
            return true;
        });
    });
    const long frames = backend.RunFor(options.durationSeconds);
    for (const ScreenshotRequest& r : pending) {
        Platform::Log::Error("Screenshot " + r.path + " not taken: the run ended before " + std::to_string(r.seconds) +
                             " s");
    }
    Platform::Log::Message("Ran " + std::to_string(frames) + " frames without a window");
    return failed || !pending.empty() ? 1 : 0;
}

} // namespace App
