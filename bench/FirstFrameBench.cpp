// The first frame of the level screen on a 1080 × 2400 phone: every piece of art rasterised
// afresh (the cache emptied before each), then drawn, as when the level comes up or the window
// changes size. Clearing the same frame is timed in the same iterations, as the yardstick; both
// in the thread's CPU time.
#include "Phone.h"
#include "ThreadClock.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Platform;

using namespace Bench;

// Arguments: the layout (0: the large round vial, 1: the three vials).
void BM_FirstLevelFrame(benchmark::State& state) {
    Engine engine;
    SetUpPhone(engine, LayoutSettings(static_cast<int>(state.range(0))));
    Renderer& renderer = engine.AddModule<Renderer>(engine);
    const auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    renderer.SetCanvas(canvas.get());
    App::BuildScene(engine, "", {});
    // Past the launcher, the fade and the bubbles' half second of waiting: the level as it stays.
    for (int i = 0; i < 90; ++i) {
        engine.Tick(kFrame);
    }
    double clearing = 0;
    double drawing = 0;
    for (auto _ : state) {
        const double cleared = Timed([&] {
            canvas->Clear({0, 0, 0, 1});
            cairo_surface_flush(canvas->Surface());
        });
        const double drawn = Timed([&] {
            renderer.Art().Clear();
            engine.Tick(kFrame);
            cairo_surface_flush(canvas->Surface());
        });
        clearing += cleared;
        drawing += drawn;
        state.SetIterationTime(drawn);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["clear_ms"] = 1e3 * clearing / frames;
    state.counters["x_clear"] = drawing / clearing;
}
BENCHMARK(BM_FirstLevelFrame)->ArgName("layout")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
