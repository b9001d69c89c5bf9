// One frame of the level screen on a 1080 × 2400 phone whose pose sways slowly, so that the
// bubbles keep moving: the frame's samples, physics steps, updates and, with a canvas, drawing.
// Each result is also given as a ratio to clearing the frame ("x clear"), measured in the run.
#include "Phone.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlFrameTexture.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using namespace Platform;

using namespace Bench;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds of one clear of the frame, measured once per run.
double ClearSeconds() {
    static const double seconds = [] {
        const auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
        constexpr int kClears = 200;
        const double start = ThreadSeconds();
        for (int i = 0; i < kClears; ++i) {
            canvas->Clear(Color::Hex(0x202830));
            cairo_surface_flush(canvas->Surface());
        }
        return (ThreadSeconds() - start) / kClears;
    }();
    return seconds;
}

// Runs the state's loop, then reports frames per second and the ratio to a clear.
template <typename Body>
void Measure(benchmark::State& state, Body&& body) {
    const double clear = ClearSeconds();
    const double start = ThreadSeconds();
    for (auto _ : state) {
        body();
    }
    const double perFrame = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x clear"] = perFrame / clear;
}

// SDL's software renderer drawing into a surface, as the native window's software path
// presents: the changed rectangles uploaded to the frame texture, which is put on the output.
class SoftwarePresent {
public:
    SoftwarePresent()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)), frame(std::make_unique<SdlFrameTexture>(renderer)) {
        frame->Fit(kWidth, kHeight);
    }
    ~SoftwarePresent() {
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwarePresent(const SoftwarePresent&) = delete;
    SoftwarePresent& operator=(const SoftwarePresent&) = delete;

    void Present(CairoCanvas& canvas, const std::vector<PixelRect>& damage) {
        frame->Upload(canvas.Surface(), damage);
        if (!damage.empty()) {
            frame->Show(damage, false);
            SDL_RenderPresent(renderer);
        }
    }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlFrameTexture> frame;
};

class LevelFrame {
public:
    enum class Draw { None, Whole, Changed, ChangedAndPresented };

    LevelFrame(Draw draw_, int layout) : draw(draw_), phone({0, 0, -1}, 100.0f) {
        SetUpPhone(engine, LayoutSettings(layout));
        renderer = &engine.AddModule<Renderer>(engine);
        if (draw != Draw::None) {
            canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
            renderer->SetCanvas(canvas.get());
            renderer->SetPartialRedraw(draw != Draw::Whole);
        }
        if (draw == Draw::ChangedAndPresented) {
            present = std::make_unique<SoftwarePresent>();
        }
        App::BuildScene(engine, "", {});
        // Past the launcher, the bubbles' half second of waiting and the fade; the art is
        // rasterised by then.
        for (int i = 0; i < 120; ++i) {
            Tick();
        }
    }

    // still: the phone keeps its pose, so that the bubbles come to rest.
    void Tick(bool still = false) {
        if (!still) {
            // About ±20° about one axis and ±10° about the other, over several seconds.
            seconds += kFrame;
            const float x = 0.35f * std::sin(seconds * 1.3f);
            const float y = 0.17f * std::cos(seconds * 0.7f);
            phone.SetGravity({x, y, -std::sqrt(1 - x * x - y * y)});
        }
        samples.clear();
        phone.Advance(kFrame, samples);
        for (const AccelerationSample& sample : samples) {
            engine.GetInput().PushSample(sample);
        }
        engine.Tick(kFrame);
        if (present) {
            present->Present(*canvas, renderer->FrameDamage());
        } else if (canvas) {
            cairo_surface_flush(canvas->Surface());
        }
    }

    // Ticks with the phone still until a frame changes nothing; false if none does.
    bool Settle() {
        for (int i = 0; i < 60 * 30; ++i) {
            Tick(true);
            if (renderer->FrameDamage().empty()) {
                return true;
            }
        }
        return false;
    }

private:
    Draw draw;
    Engine engine;
    ConstantSource phone;
    Renderer* renderer = nullptr;
    std::unique_ptr<CairoCanvas> canvas;
    std::unique_ptr<SoftwarePresent> present;
    std::vector<AccelerationSample> samples;
    float seconds = 0;
};

// Arguments: whether the frame is drawn (Cairo, as the native window and screenshots draw,
// redrawing what changed), and the layout (0: the large round vial, 1: the three vials).
void BM_LevelFrame(benchmark::State& state) {
    LevelFrame level(state.range(0) != 0 ? LevelFrame::Draw::Changed : LevelFrame::Draw::None,
                     static_cast<int>(state.range(1)));
    Measure(state, [&] { level.Tick(); });
}
BENCHMARK(BM_LevelFrame)->ArgNames({"draw", "layout"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Every frame drawn whole, as before frames redrew only what changed.
void BM_LevelFrameWhole(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::Whole, static_cast<int>(state.range(0)));
    Measure(state, [&] { level.Tick(); });
}
BENCHMARK(BM_LevelFrameWhole)->ArgName("layout")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Drawn, and presented as the native window's software path does.
void BM_LevelFramePresented(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::ChangedAndPresented, static_cast<int>(state.range(0)));
    Measure(state, [&] { level.Tick(); });
}
BENCHMARK(BM_LevelFramePresented)->ArgName("layout")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The phone still and the bubbles at rest: nothing to draw or present.
void BM_LevelFrameUnchanged(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::ChangedAndPresented, static_cast<int>(state.range(0)));
    if (!level.Settle()) {
        state.SkipWithError("the level never came to rest");
        return;
    }
    Measure(state, [&] { level.Tick(true); });
}
BENCHMARK(BM_LevelFrameUnchanged)->ArgName("layout")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The yardstick: clearing the whole frame.
void BM_ClearFrame(benchmark::State& state) {
    const auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    Measure(state, [&] {
        canvas->Clear(Color::Hex(0x202830));
        cairo_surface_flush(canvas->Surface());
    });
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMicrosecond);

} // namespace
