// One frame of the level screen on a 1080 × 2400 phone whose pose sways slowly, so that the
// bubbles keep moving: the frame's samples, physics steps, updates and, with a canvas, drawing.
#include "app/Scenes.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Engine.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 2400;
constexpr float kFrame = 1.0f / 60;

class LevelFrame {
public:
    LevelFrame(bool draw, int layout) : phone({0, 0, -1}, 100.0f) {
        Screen& screen = engine.GetScreen();
        screen.width = kWidth;
        screen.height = kHeight;
        screen.dpi = 420.0f;
        screen.safeArea = {0, 0, kWidth, kHeight};
        auto store = std::make_unique<MemorySettingsStore>();
        store->SetInt("layoutIndex", layout);
        engine.SetSettingsStore(std::move(store));
        Renderer& renderer = engine.AddModule<Renderer>(engine);
        if (draw) {
            canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
            renderer.SetCanvas(canvas.get());
        }
        App::BuildScene(engine, "", {});
        // Past the launcher and the bubbles' half second of waiting; the art is rasterised by then.
        for (int i = 0; i < 60; ++i) {
            Tick();
        }
    }

    void Tick() {
        // About ±20° about one axis and ±10° about the other, over several seconds.
        seconds += kFrame;
        const float x = 0.35f * std::sin(seconds * 1.3f);
        const float y = 0.17f * std::cos(seconds * 0.7f);
        phone.SetGravity({x, y, -std::sqrt(1 - x * x - y * y)});
        samples.clear();
        phone.Advance(kFrame, samples);
        for (const AccelerationSample& sample : samples) {
            engine.GetInput().PushSample(sample);
        }
        engine.Tick(kFrame);
        if (canvas) {
            cairo_surface_flush(canvas->Surface());
        }
    }

private:
    Engine engine;
    ConstantSource phone;
    std::unique_ptr<CairoCanvas> canvas;
    std::vector<AccelerationSample> samples;
    float seconds = 0;
};

// Arguments: whether the frame is drawn (Cairo, as the native window and screenshots draw), and
// the layout (0: the large round vial, 1: the three vials).
void BM_LevelFrame(benchmark::State& state) {
    LevelFrame level(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        level.Tick();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrame)->ArgNames({"draw", "layout"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
