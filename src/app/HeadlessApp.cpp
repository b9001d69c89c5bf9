#include "app/HeadlessApp.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/sensors/ConstantSource.h"

#include <string>

namespace App {

int RunHeadless(const Options& options) {
    Platform::Engine engine;
    Platform::ConstantSource flat({0, 0, -1}, 100.0f);
    Platform::HeadlessBackend backend(engine, options.fps, &flat);
    const long frames = backend.RunFor(options.durationSeconds.value_or(1.0));
    Platform::Log::Message("Ran " + std::to_string(frames) + " frames of an empty scene without a window");
    return 0;
}

} // namespace App
