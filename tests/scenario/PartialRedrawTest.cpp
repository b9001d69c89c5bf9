// Frames drawn by redrawing only what changed look the same as the same frames drawn whole.
#include "LevelApp.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/SensorErrorSource.h"
#include "platform/ui/RectTransform.h"
#include "sensing/AngleTrend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace Platform;

namespace {

// Channels may differ this much (of 255) at antialiased edges drawn in pieces: Cairo covers
// the edge of a shape under a clip path a little differently when the clip also holds the
// rectangle redrawn (up to 11 at a few pixels, seen on the settings' round icons).
constexpr int kTolerance = 12;

class PartialRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = &app.engine.AddModule<Renderer>(app.engine);
        app.backend.AttachRenderer(*renderer, HeadlessBackend::DrawMode::EveryFrame);
        app.SetScreen(720, 1600);
    }

    // Runs frames, tilting the phone a little more each one so that the bubbles move, and
    // compares each with the whole frame; the last also with a frame recorded afresh, which
    // keeps nothing of the frames before.
    void RunAndCompare(const std::string& what, int frames) {
        for (int i = 0; i < frames; ++i) {
            tilt += 0.01f;
            app.SetPose({0.3f * std::sin(tilt * 3), 0.2f * std::cos(tilt * 2), -0.93f});
            app.Step();
            Compare(what + ", frame " + std::to_string(i));
        }
        Compare(what + ", recorded afresh", Recording::Fresh);
    }

    enum class Recording { Last, Fresh };
    void Compare(const std::string& what, Recording recording = Recording::Last) {
        CairoCanvas& partial = *app.backend.FrameCanvas();
        const int w = partial.Width(), h = partial.Height();
        const auto whole = CairoCanvas::CreateOffscreen(w, h);
        if (recording == Recording::Fresh) {
            // Drawn whole, every pass records anew; the next frame on the app's canvas is whole.
            renderer->SetPartialRedraw(false);
            renderer->DrawFrame(*whole);
            renderer->SetPartialRedraw(true);
        } else {
            renderer->RedrawLastFrame(*whole);
        }
        cairo_surface_flush(partial.Surface());
        cairo_surface_flush(whole->Surface());
        const unsigned char* a = cairo_image_surface_get_data(partial.Surface());
        const unsigned char* b = cairo_image_surface_get_data(whole->Surface());
        const int stride = cairo_image_surface_get_stride(partial.Surface());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w * 4; ++x) {
                const size_t at = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x);
                if (std::abs(a[at] - b[at]) > kTolerance) {
                    FAIL() << what << ": pixel (" << x / 4 << ", " << y << ") channel " << x % 4 << " is " << int{a[at]}
                           << " redrawn in part but " << int{b[at]} << " drawn whole";
                }
            }
        }
    }

    LevelApp app;
    Renderer* renderer = nullptr;
    float tilt = 0;
};

TEST_F(PartialRedraw, EachFrameMatchesTheWholeFrame) {
    RunAndCompare("the launcher and the level fading in", 80);
    RunAndCompare("the round vial's bubble moving", 20);
    app.Tap("layoutButton");
    RunAndCompare("switching to the three vials", 30);
    auto* locales = app.engine.GetModule<LocalizationService>();
    ASSERT_NE(locales, nullptr);
    locales->SetSelectedLocale(*locales->FindLocale("de"));
    RunAndCompare("in German", 5);
    app.Tap("menuButton");
    RunAndCompare("the settings sliding in", 40);
    app.SetScreen(1080, 1920);
    RunAndCompare("a larger screen", 5);
}

TEST_F(PartialRedraw, AFrameWhereNothingMovesDrawsNothing) {
    app.Start(3.0); // the phone lies flat and still: the bubbles come to rest
    for (int i = 0; i < 120 && !renderer->FrameDamage().empty(); ++i) {
        app.Step();
    }
    ASSERT_TRUE(renderer->FrameDamage().empty()) << "the level never came to rest";
    app.SetPose({0.2f, 0, -0.98f});
    app.Step();
    EXPECT_FALSE(renderer->FrameDamage().empty()) << "a tilt moves the bubbles";
    long long damaged = 0;
    for (const PixelRect& r : renderer->FrameDamage()) {
        damaged += r.Area();
    }
    EXPECT_LT(damaged, 720LL * 1600 / 4) << "only around the bubbles and readouts";
}

// The trend graph, alone in changing while the level is at rest, still draws its change: a new
// point, and its points cleared.
TEST_F(PartialRedraw, TheTrendRedrawsWhenItAloneChanges) {
    app.Start(1.0);
    app.Tap("layoutButton"); // the three vials, with the trend graph
    app.Run(3.0);
    const auto rest = [&] {
        for (int i = 0; i < 120 && !renderer->FrameDamage().empty(); ++i) {
            app.Step();
        }
        ASSERT_TRUE(renderer->FrameDamage().empty()) << "the level never came to rest";
    };
    rest();
    ASSERT_TRUE(AngleTrend::Instance && !AngleTrend::Instance->Points().empty());
    const double last = AngleTrend::Instance->Points().back().seconds;
    while (AngleTrend::Instance->Points().back().seconds == last) {
        app.Step();
    }
    EXPECT_FALSE(renderer->FrameDamage().empty()) << "the trend has a new point";
    Compare("a new point", Recording::Fresh);
    rest();
    AngleTrend::Instance->Clear();
    app.Step();
    EXPECT_FALSE(renderer->FrameDamage().empty()) << "the trend's points are gone";
    Compare("the trend cleared", Recording::Fresh);
}

// A real sensor is never still: its noise moves a resting bubble by a fraction of a pixel, which
// must not be drawn, or the window would present every frame while the phone lies on a shelf.
TEST_F(PartialRedraw, SensorNoiseOnAPhoneAtRestDrawsNothing) {
    // Half a milli-g of noise, a good phone's, on an uncalibrated sensor: the bubbles rest off
    // centre, where the noise moves them most.
    SensorErrorSource noisy(app.phone, {0.028f, -0.022f, 0.018f}, 0.0005f);
    app.backend.SetSource(&noisy);
    app.SetScreen(1280, 1024); // a desktop window
    app.Start(1.0);
    app.Tap("layoutButton"); // the three vials: the tubes' bubbles are clipped to their bands too
    app.Run(3.0);
    // The surface layout's trend graph draws the noise, as it should, and nothing beyond itself.
    GameObject* trend = app.engine.Find("trendGraph");
    const Rect graph = trend && trend->ActiveInHierarchy() ? UI::RectTransform::Of(*trend).ScreenRect() : Rect{};
    // Antialiasing may touch the pixel beyond its edge.
    const PixelRect trendArea{
        static_cast<int>(std::floor(graph.x)) - 2, 1024 - static_cast<int>(std::ceil(graph.YMax())) - 2,
        static_cast<int>(std::ceil(graph.width)) + 4, static_cast<int>(std::ceil(graph.height)) + 4};
    int drawn = 0;
    for (int i = 0; i < 120; ++i) {
        app.Step();
        const auto& damage = renderer->FrameDamage();
        drawn += std::all_of(damage.begin(), damage.end(), [&](const PixelRect& r) { return trendArea.Contains(r); })
                     ? 0
                     : 1;
    }
    EXPECT_LE(drawn, 6) << "of 120 frames at rest";
}

} // namespace
