// One frame of the level screen on a 1080 × 2400 phone whose pose sways slowly, so that the
// bubbles keep moving: the frame's samples, physics steps, updates and, with a canvas, drawing.
// Each result is the thread CPU time of the frames it counts, also given as a ratio to clearing
// the frame ("x clear") timed in the same repetition.
#include "Phone.h"
#include "ThreadClock.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlFrameTexture.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Platform;

using namespace Bench;

// Thread CPU seconds of one clear of the frame: the median of a few, so that a frame compares
// with clears of the same repetition, under the same load on the machine.
double ClearSeconds(CairoCanvas& canvas) {
    return MedianSeconds(15, [&] {
        canvas.Clear(Color::Hex(0x202830));
        cairo_surface_flush(canvas.Surface());
    });
}

// Runs the state's loop, each iteration timed by frame (thread CPU seconds of the frame it
// measures), then reports frames per second and the ratio to a clear timed before and after
// the loop.
template <typename Frame>
void Measure(benchmark::State& state, Frame&& frame) {
    const auto yardstick = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    double clear = ClearSeconds(*yardstick);
    double total = 0;
    for (auto _ : state) {
        const double seconds = frame();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    clear = (clear + ClearSeconds(*yardstick)) / 2;
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["frames/s"] = 1 / perFrame;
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

    // Ticks with the phone still until a frame changes nothing (within half a minute): the
    // thread CPU seconds of that frame alone, and how many frames drew before it; nullopt when
    // none came.
    struct Rest {
        double seconds = 0;
        long framesDrawn = 0;
    };
    std::optional<Rest> Settle() {
        Rest rest;
        for (; rest.framesDrawn < 60 * 30; ++rest.framesDrawn) {
            rest.seconds = Timed([&] { Tick(true); });
            if (renderer->FrameDamage().empty()) {
                return rest;
            }
        }
        return std::nullopt;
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
    Measure(state, [&] { return Timed([&] { level.Tick(); }); });
}
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"draw", "layout"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Every frame drawn whole, as before frames redrew only what changed.
void BM_LevelFrameWhole(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::Whole, static_cast<int>(state.range(0)));
    Measure(state, [&] { return Timed([&] { level.Tick(); }); });
}
BENCHMARK(BM_LevelFrameWhole)->ArgName("layout")->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Drawn, and presented as the native window's software path does.
void BM_LevelFramePresented(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::ChangedAndPresented, static_cast<int>(state.range(0)));
    Measure(state, [&] { return Timed([&] { level.Tick(); }); });
}
BENCHMARK(BM_LevelFramePresented)->ArgName("layout")->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The phone still and the bubbles at rest: nothing to draw or present.
void BM_LevelFrameUnchanged(benchmark::State& state) {
    LevelFrame level(LevelFrame::Draw::ChangedAndPresented, static_cast<int>(state.range(0)));
    if (!level.Settle()) {
        state.SkipWithError("the level never came to rest");
        return;
    }
    // Only frames that drew nothing count; one that still drew (a late change) is skipped.
    long drew = 0;
    Measure(state, [&] {
        const std::optional<LevelFrame::Rest> rest = level.Settle();
        drew += rest ? rest->framesDrawn : 0;
        return rest ? rest->seconds : 0.0;
    });
    state.counters["drawing frames skipped"] = static_cast<double>(drew);
}
BENCHMARK(BM_LevelFrameUnchanged)->ArgName("layout")->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick: clearing the whole frame.
void BM_ClearFrame(benchmark::State& state) {
    const auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    Measure(state, [&] {
        return Timed([&] {
            canvas->Clear(Color::Hex(0x202830));
            cairo_surface_flush(canvas->Surface());
        });
    });
}
BENCHMARK(BM_ClearFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
