// One frame's drawing of a scene of 50 sprites and 10 text labels on a 1080 × 2400 screen.
#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlCanvas.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 2400;

// A glossy disc made of `rings` gradient-filled paths: its cost to rasterise grows with rings.
Art Disc(int rings) {
    return {"bench.disc." + std::to_string(rings), [rings](Canvas& c, float w, float h) {
                for (int i = 0; i < rings; ++i) {
                    const float f = 1.0f - static_cast<float>(i) / static_cast<float>(rings);
                    c.SetFillGradient(
                        Gradient::Radial(w * 0.4f, h * 0.35f, 0, w * 0.5f, h * 0.5f, w * 0.5f * f,
                                         {{0, Color::Hex(0xF4FFE0, 0.3f)}, {1, Color::Hex(0x5E8C1F, 0.3f)}}));
                    c.BeginPath();
                    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.5f * f, h * 0.5f * f);
                    c.Fill();
                }
            }};
}

struct Scene {
    Engine engine;
    Renderer& renderer = engine.AddModule<Renderer>(engine);
    std::vector<GameObject*> sprites;
    std::vector<TextRenderer*> labels;
    bool turning = false;
    int frame = 0;

    // rotated: every sprite at its own angle; otherwise half of them mirrored or turned by
    // quarter turns, as the level's bubbles and tubes are.
    Scene(int rings, bool rotated) : turning(rotated) {
        engine.GetScreen().width = kWidth;
        engine.GetScreen().height = kHeight;
        const auto disc = Sprite::FromArt(Disc(rings), {1.5f, 1.5f});
        engine.Build([&] {
            engine.CreateObject("Camera").AddComponent<Camera>().SetOrthographicSize(5.0f / 0.45f);
            for (int i = 0; i < 50; ++i) {
                GameObject& o = engine.CreateObject("Sprite " + std::to_string(i));
                const auto f = static_cast<float>(i);
                o.SetLocalPosition({std::fmod(f * 1.7f, 9.0f) - 4.5f, std::fmod(f * 2.3f, 20.0f) - 10.0f, 0});
                o.SetLocalEulerAngles({0, 0, rotated ? f * 17.0f : static_cast<float>(i % 4) * 90.0f});
                o.SetLocalScale({1.0f + 0.05f * static_cast<float>(i % 5), 1.0f, 1});
                auto& r = o.AddComponent<SpriteRenderer>();
                r.SetSprite(disc);
                r.SetColor(Color{1, 1, 1, 0.5f + 0.01f * f});
                r.SetSortingOrder(i % 3);
                sprites.push_back(&o);
            }
            for (int i = 0; i < 10; ++i) {
                GameObject& o = engine.CreateObject("Label " + std::to_string(i));
                o.SetLocalPosition({0, 9.0f - 2.0f * static_cast<float>(i), 0});
                auto& t = o.AddComponent<TextRenderer>();
                t.SetText("12." + std::to_string(i) + "° level");
                t.SetFontSize(0.8f);
                t.SetColor(Color::Hex(0xFFFFFF));
                labels.push_back(&t);
            }
        });
    }

    // The next frame's scene: every sprite moved by a few pixels (and turned by a degree, where
    // they turn freely) and one label's text changed, so that every frame has something to draw.
    void Advance() {
        ++frame;
        const float sway = 0.1f * std::sin(static_cast<float>(frame) * 0.3f);
        for (GameObject* o : sprites) {
            o->SetLocalPosition(o->LocalPosition() + Vector3{sway, 0, 0});
            if (turning) {
                o->SetLocalEulerAngles(o->LocalEulerAngles() + Vector3{0, 0, 1});
            }
        }
        labels[static_cast<size_t>(frame) % labels.size()]->SetText(std::to_string(frame % 1000) + "° level");
    }
};

// The Cairo software path, as headless screenshots and the native window draw, with the scene
// changing in every frame. Arguments: rings of the art (1 or 200: the frame costs about the
// same, since only the first frame draws the art) and whether the sprites turn freely (each
// frame then resamples every sprite into a new turned copy).
void BM_CairoFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    scene.renderer.DrawFrame(*canvas); // rasterises the art once
    for (auto _ : state) {
        scene.Advance();
        scene.renderer.DrawFrame(*canvas);
        cairo_surface_flush(canvas->Surface());
    }
    state.counters["art_rasters"] = scene.renderer.Art().Count();
}
BENCHMARK(BM_CairoFrame)->ArgsProduct({{1, 200}, {0, 1}})->Unit(benchmark::kMillisecond);

// The first frame, which rasterises every size of the art.
void BM_CairoFirstFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), false);
    auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    for (auto _ : state) {
        scene.renderer.Art().Clear();
        scene.renderer.DrawFrame(*canvas);
    }
}
BENCHMARK(BM_CairoFirstFrame)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

// The native window's frame: Cairo draws, the frame goes up as a streaming texture and is
// copied to the output. SDL's software renderer on a plain surface stands in for the window,
// since this machine has no GPU.
void BM_CairoFrameThroughSdlTexture(benchmark::State& state) {
    Scene scene(1, state.range(0) != 0);
    auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(output);
    SDL_Texture* texture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    scene.renderer.DrawFrame(*canvas);
    for (auto _ : state) {
        scene.Advance();
        scene.renderer.DrawFrame(*canvas);
        cairo_surface_t* surface = canvas->Surface();
        cairo_surface_flush(surface);
        SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface),
                          cairo_image_surface_get_stride(surface));
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(output);
}
BENCHMARK(BM_CairoFrameThroughSdlTexture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Runs the scene's frames on an SdlCanvas over sdl, as the window's GPU path does.
void RunBlitFrames(benchmark::State& state, SDL_Renderer* sdl, bool rotated) {
    Scene scene(1, rotated);
    auto canvas = SdlCanvas::Create(sdl, kWidth, kHeight);
    if (!canvas) {
        state.SkipWithError("the renderer cannot hold the frame");
        return;
    }
    scene.renderer.DrawFrame(*canvas); // rasterises and uploads the art once
    canvas->Finish();
    for (auto _ : state) {
        scene.Advance();
        scene.renderer.DrawFrame(*canvas);
        canvas->Finish();
        SDL_RenderPresent(sdl);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(info.name ? info.name : "");
}

// The window's GPU path with SDL's software renderer on a plain surface: what a machine
// without a GPU gets. Images are blitted by SDL's triangle rasteriser, unfiltered.
void BM_BlitFrameSoftwareRenderer(benchmark::State& state) {
    SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(output);
    RunBlitFrames(state, sdl, state.range(0) != 0);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(output);
}
BENCHMARK(BM_BlitFrameSoftwareRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The GPU path in a hidden window with the first accelerated renderer SDL finds (OpenGL under
// a display); skipped where there is none.
void BM_BlitFrameAcceleratedRenderer(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl) {
        RunBlitFrames(state, sdl, state.range(0) != 0);
        SDL_DestroyRenderer(sdl);
    } else {
        state.SkipWithError("no accelerated renderer");
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BlitFrameAcceleratedRenderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// One turned copy of a 100 px bubble, as the level makes while the phone sways: turned by a
// few degrees and squashed by a tenth into a 124 px square. Argument: 0 Cairo draws the image
// under the transform (pixman's bilinear path), 1 the canvas resamples it itself.
void BM_TurnedCopy(benchmark::State& state) {
    constexpr int kSize = 100, kCopy = 124;
    auto canvas = CairoCanvas::CreateOffscreen(kCopy, kCopy);
    const auto image = canvas->CreateImage(kSize, kSize, [](Canvas& c) { Disc(8).draw(c, kSize, kSize); });
    int frame = 0;
    for (auto _ : state) {
        const float turn = 0.05f * static_cast<float>(++frame % 20), cos = std::cos(turn), sin = std::sin(turn);
        const Affine m = Affine::Translation(kCopy / 2.0f, kCopy / 2.0f) *
                         Affine{1.1f * cos, 1.1f * sin, -0.9f * sin, 0.9f * cos, 0, 0} *
                         Affine::Translation(-kSize / 2.0f, -kSize / 2.0f);
        const auto copy = state.range(0) != 0 ? canvas->CreateTransformedImage(*image, m, kCopy, kCopy)
                                              : canvas->Canvas::CreateTransformedImage(*image, m, kCopy, kCopy);
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["ns/px"] =
        benchmark::Counter(kCopy * kCopy, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnedCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A trend graph's plot, 960 × 260 px, as the level redraws it ten times a second while the phone
// sways: 200 points swinging across the whole height with a band about them. Arguments: the band
// filled (0) or the line stroked 5 px wide (1); by Cairo itself (0) or by the canvas (1), which
// takes its coverage mask for so long a path.
void BM_PlottedTrend(benchmark::State& state) {
    const bool line = state.range(0) != 0, canvasDraws = state.range(1) != 0;
    auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
    cairo_t* cr = cairo_create(canvas->Surface());
    std::vector<Vector2> points, upper, lower;
    for (int i = 0; i < 200; ++i) {
        const float t = 0.1f * static_cast<float>(i), x = 60 + 960 * static_cast<float>(i) / 199;
        const float degrees = std::abs(20 * std::sin(1.3f * t)), spread = std::abs(8 * std::cos(0.9f * t));
        const auto y = [](float d) { return 1750 + 260 * (1 - std::clamp(d, 0.0f, 10.0f) / 10); };
        points.push_back({x, y(degrees)});
        upper.push_back({x, y(degrees + spread)});
        lower.insert(lower.begin(), {x, y(degrees - spread)});
    }
    std::vector<Vector2> outline = upper;
    outline.insert(outline.end(), lower.begin(), lower.end());
    const std::vector<Vector2>& path = line ? points : outline;
    for (auto _ : state) {
        if (canvasDraws) {
            canvas->BeginPath();
            for (const Vector2& p : path) {
                canvas->LineTo(p.x, p.y);
            }
            canvas->SetLineWidth(5.25f);
            canvas->SetFillColor(Color::Hex(0xB8D82A, 0.3f));
            canvas->SetStrokeColor(Color::Hex(0xD8F05A));
            line ? canvas->Stroke() : canvas->Fill();
        } else {
            cairo_new_path(cr);
            for (const Vector2& p : path) {
                cairo_line_to(cr, p.x, p.y);
            }
            cairo_set_line_width(cr, 5.25);
            cairo_set_source_rgba(cr, 0.72, 0.85, 0.16, line ? 1.0 : 0.3);
            line ? cairo_stroke(cr) : cairo_fill(cr);
        }
        cairo_surface_flush(canvas->Surface());
    }
    cairo_destroy(cr);
}
BENCHMARK(BM_PlottedTrend)->ArgNames({"line", "canvas"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
