/*
 * Runs a scene for a set time with a constant sensor reading and takes the requested screenshots
 * on the way. The screen is sized before the scene is built, and the hooks are in place before the
 * run starts. Before each frame the requests that are due move from the pending list to the
 * backend, which reports through the other hook whether each was written. The exit status is 2 for
 * a scene that cannot be built and 1 for any screenshot that failed or was never due.
 */
#include "app/HeadlessApp.h"

#include "app/Scenes.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"

#include <string>

namespace App {

int RunHeadless(const Options& options) {
    Platform::Engine engine;
    Platform::Screen& screen = engine.GetScreen();
    screen.width = options.width;
    screen.height = options.height;
    screen.dpi = options.dpi;
    screen.safeArea = {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    auto& renderer = engine.AddModule<Platform::Renderer>(engine);
    if (!BuildScene(engine, options.demo)) {
        return 2;
    }
    Platform::ConstantSource flat({0, 0, -1}, 100.0f);
    Platform::HeadlessBackend backend(engine, options.fps, &flat);
    backend.AttachRenderer(renderer);
    // A copy, because served requests are erased and the options are const.
    auto pending = options.screenshots;
    bool failed = false;
    // Once set, failed stays set, so a later success cannot hide an earlier failure.
    backend.SetScreenshotHook([&](const std::string&, bool written) { failed = failed || !written; });
    backend.SetBeforeFrame([&](Platform::Engine&, double now) {
        // A request is served by the first frame that starts at or after its time.
        std::erase_if(pending, [&](const auto& request) {
            // The margin absorbs rounding: a request for 0.5 s is still served when now comes out
            // as 0.4999999999.
            if (request.first > now + 1e-9) {
                return false;
            }
            backend.RequestScreenshot(request.second.string());
            return true;
        });
    });
    const long frames = backend.RunFor(options.durationSeconds.value_or(1.0));
    // What is left was due after the last frame began.
    for (const auto& [seconds, path] : pending) {
        Platform::Log::Error("Screenshot " + path.string() + " not taken: the run ended before " +
                             std::to_string(seconds) + " s");
    }
    Platform::Log::Message("Ran " + std::to_string(frames) + " frames without a window");
    return failed || !pending.empty() ? 1 : 0;
}

} // namespace App
