/*
 * Draws the same scenes through SdlCanvas and CairoCanvas and compares chosen pixels, with Cairo's
 * result as the expected one. Most tests hand a drawing callback to the fixture's DrawBoth, which
 * runs it on both canvases and then brings the SDL side's pending work onto a plain surface. Pixel
 * reads that surface's memory directly, so a comparison means something once the canvas is
 * finished and the renderer flushed. Some tests also check against colours worked out by hand,
 * which catches both canvases being wrong in the same way. The last two tests drive the canvas
 * themselves, for partial redraws and for the order of destruction.
 */
#include "platform/backends/native/SdlCanvas.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/render/DisplayListDiff.h"
#include "platform/render/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Platform {
namespace {

constexpr int kSize = 40;
constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);
constexpr Color Yellow = Color::Hex(0xFFFF00);
constexpr Color Background = Color::Hex(0x202020);

// Alpha is not compared. The default tolerance of 0.03 is between 7 and 8 steps of an 8-bit
// channel, which leaves room for the two renderers to round differently.
void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.03f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Four quadrants of different colours in an image 8 wide and 6 high.
void Quadrants(Canvas& c) {
    const Color quadrant[2][2] = {{Red, Green}, {Blue, Yellow}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            c.SetFillColor(quadrant[row][col]);
            // Each cell is 4 by 3, so row 1, column 0 fills x 0 to 4 and y 3 to 6 with blue. Being
            // wider than high and different in every corner, the image shows up any swapped axis
            // or mirroring.
            c.FillRect(4.0f * static_cast<float>(col), 3.0f * static_cast<float>(row), 4, 3);
        }
    }
}

// The same drawing on an SdlCanvas over SDL's software renderer (on a plain surface, so it
// runs without a display) and on a CairoCanvas, which is the reference.
class SdlCanvasTest : public ::testing::Test {
protected:
    // The order matters: the renderer draws into the surface, and the canvas draws through the
    // renderer.
    SdlCanvasTest() {
        target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(target);
        canvas = SdlCanvas::Create(sdl, kSize, kSize);
    }
    // Teardown runs in reverse, since each object uses the one made before it.
    // ImagesMayOutliveTheirCanvasAndRenderer arrives here with an empty canvas and a null
    // renderer, which SDL turns down without destroying anything.
    ~SdlCanvasTest() override {
        canvas.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(target);
    }

    // Runs draw on both canvases, each with its own copy of an image of the quadrants.
    void DrawBoth(const std::function<void(Canvas&, const Image&)>& draw) {
        for (Canvas* c : {static_cast<Canvas*>(canvas.get()), static_cast<Canvas*>(reference.get())}) {
            const auto image = c->CreateImage(8, 6, Quadrants);
            c->Clear(Background);
            // Save and Restore bracket the callback, so a transform, alpha or clip it leaves set
            // does not stay on the canvas after the call.
            c->Save();
            draw(*c, *image);
            c->Restore();
        }
        // SDL may batch render commands, so the surface can lag behind the drawing calls. Finish
        // completes the canvas's part first, then the flush makes SDL carry out what is queued.
        canvas->Finish();
        SDL_RenderFlush(sdl);
    }

    Color Pixel(int x, int y) const {
        // The pitch counts bytes and may exceed the width times four, so the row is found in bytes
        // before the cast to 32-bit pixels. There is no bounds check: x and y must lie within
        // kSize.
        const auto* row = static_cast<const unsigned char*>(target->pixels) + y * target->pitch;
        const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        // ARGB8888 keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A pixel of
        // 0xFFFF0000 gives red 255 / 255 = 1 and zero for the others. The stored alpha is ignored
        // and returned as 1.
        const auto channel = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
        return {channel(16), channel(8), channel(0), 1.0f};
    }

    void ExpectSameAt(int x, int y, float tolerance = 0.03f) {
        SCOPED_TRACE(::testing::Message() << "at " << x << "," << y);
        ExpectColor(Pixel(x, y), reference->ReadPixel(x, y), tolerance);
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<CairoCanvas> reference = CairoCanvas::CreateOffscreen(kSize, kSize);
};

TEST_F(SdlCanvasTest, ImagesLandWhereCairoPutsThemUnderAnyTransform) {
    struct Case {
        const char* name;
        Affine transform;
    };
    const float turn = 0.6f;
    const Case cases[] = {
        {"plain", {1, 0, 0, 1, 20, 20}},
        {"scaled and mirrored", {-2.5f, 0, 0, 3, 30, 5}},
        {"quarter turn", {0, 2, -2, 0, 25, 10}},
        {"rotated and scaled",
         {2 * std::cos(turn), 2 * std::sin(turn), -3 * std::sin(turn), 3 * std::cos(turn), 20, 8}},
        {"skewed", {2, 0.5f, 1.5f, 2.5f, 5, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Affine& t = k.transform;
        DrawBoth([&](Canvas& c, const Image& image) {
            c.SetTransform(t.a, t.b, t.c, t.d, t.e, t.f);
            c.DrawImage(image, 0, 0, 8, 6);
        });
        // The middle of each quadrant, and a point well outside the image.
        for (const Vector2 p : {Vector2{2, 1.5f}, {6, 1.5f}, {2, 4.5f}, {6, 4.5f}, {-4, -4}}) {
            const Vector2 at = t.Apply(p);
            // Some points leave the canvas, and Pixel must not read there. In the mirrored case
            // (2, 1.5) lands on (25, 9.5) and is compared at pixel (25, 9), while (-4, -4) lands
            // on (40, -7) and is skipped.
            if (at.x >= 0 && at.y >= 0 && at.x < kSize && at.y < kSize) {
                ExpectSameAt(static_cast<int>(at.x), static_cast<int>(at.y));
            }
        }
    }
}

TEST_F(SdlCanvasTest, GlobalAlphaAndTintApplyToBlitsAsInCairo) {
    DrawBoth([](Canvas& c, const Image& image) {
        c.SetGlobalAlpha(0.5f);
        c.DrawImage(image, 0, 0, 16, 12);
        c.SetGlobalAlpha(0.25f);
        const auto tinted = c.CreateTintedImage(image, Color{0.5f, 0.5f, 1, 1});
        // A failed ASSERT inside the lambda leaves just the lambda, so DrawBoth still restores the
        // canvas and the checks below still run.
        ASSERT_NE(tinted, nullptr);
        c.DrawImage(*tinted, 20, 20, 16, 12);
    });
    // The first two points lie in the half-transparent image, the next two in the tinted one, and
    // (38, 38) lies past its corner at (36, 32), on bare background.
    for (const auto& [x, y] : {std::pair{3, 3}, {12, 9}, {23, 23}, {32, 29}, {38, 38}}) {
        ExpectSameAt(x, y);
    }
    // Red at half alpha over the background: 0x20 / 255 is about 0.125, so red becomes about 0.56
    // and the other channels about 0.06.
    ExpectColor(Pixel(3, 3), Color{0.5f + 0.5f * Background.r, 0.5f * Background.g, 0.5f * Background.b, 1});
}

// An opaque image starts black, is copied where it is drawn plainly and blended under an alpha.
TEST_F(SdlCanvasTest, OpaqueImagesAreCopiedOrFadedAsInCairo) {
    DrawBoth([](Canvas& c, const Image&) {
        const auto opaque = c.CreateImage(8, 6, Quadrants, ImageOpacity::Opaque);
        const auto empty = c.CreateImage(4, 4, nullptr, ImageOpacity::Opaque);
        c.DrawImage(*opaque, 0, 0, 8, 6);
        c.SetTransform(0, 2, -2, 0, 40, 0); // a quarter turn
        // The transform takes (x, y) to (40 - 2y, 2x), so the image covers x 28 to 40 and y 0 to
        // 16. Pixel (30, 2) comes from the blue quadrant and (37, 14) from the green one.
        c.DrawImage(*opaque, 0, 0, 8, 6);
        c.ResetTransform();
        c.SetGlobalAlpha(0.5f);
        c.DrawImage(*opaque, 0, 20, 16, 12);
        // Back to full alpha, so that the undrawn image shows as pure black instead of a blend
        // with the background.
        c.SetGlobalAlpha(1);
        c.DrawImage(*empty, 20, 34, 4, 4);
    });
    for (const auto& [x, y] : {std::pair{1, 1}, {6, 4}, {30, 2}, {37, 14}, {3, 23}, {12, 29}, {21, 35}}) {
        ExpectSameAt(x, y);
    }
    ExpectColor(Pixel(1, 1), Red);
    ExpectColor(Pixel(3, 23), Color{0.5f + 0.5f * Background.r, 0.5f * Background.g, 0.5f * Background.b, 1});
    ExpectColor(Pixel(21, 35), Color::Hex(0x000000));
}

TEST_F(SdlCanvasTest, ClipsCutBlitsWhetherRectangularOrNot) {
    DrawBoth([](Canvas& c, const Image& image) {
        c.Save();
        c.BeginPath();
        c.Rect(0, 0, 10, 40); // whole pixels: SDL clips
        c.Clip();
        c.DrawImage(image, 0, 0, 20, 15);
        c.Restore();
        c.Save();
        c.Translate(30, 30);
        c.Rotate(std::numbers::pi_v<float> / 4);
        c.BeginPath();
        c.Rect(-4, -4, 8, 8); // a diamond: Cairo draws the image into the overlay
        c.Clip();
        // The clip keeps the shape it had under the rotation; resetting the transform afterwards
        // affects just the image, which is drawn upright. The diamond's corners lie 4 * sqrt(2),
        // about 5.7, from (30, 30), so (30, 24) falls just outside.
        c.SetTransform(1, 0, 0, 1, 0, 0);
        c.DrawImage(image, 20, 20, 20, 20);
        c.Restore();
    });
    for (const auto& [x, y] : {std::pair{4, 4}, {15, 4}, {4, 12}, {15, 12}, {30, 30}, {30, 24}, {23, 23}, {36, 36}}) {
        ExpectSameAt(x, y);
    }
    ExpectColor(Pixel(15, 4), Background);  // outside the rectangle
    ExpectColor(Pixel(23, 23), Background); // outside the diamond
}

TEST_F(SdlCanvasTest, ShapesTextAndImagesComposeInDrawingOrder) {
    DrawBoth([](Canvas& c, const Image& image) {
        c.SetFillColor(Red);
        c.FillRect(0, 0, 40, 10);
        c.DrawImage(image, 20, 0, 8, 6); // over the red band
        c.SetFillColor(Blue.WithAlpha(0.5f));
        c.FillRect(24, 0, 16, 4); // over the image
        c.SetFillColor(Yellow);
        c.SetFont(14, FontWeight::Bold);
        c.SetTextBaseline(TextBaseline::Top);
        c.FillText("W", 2, 20);
    });
    // The overlaps reveal the order: (26, 2) is the image's green under half blue, (26, 5) its
    // yellow below the blue strip, and (34, 2) the red band under half blue.
    for (const auto& [x, y] : {std::pair{5, 5}, {22, 2}, {26, 2}, {26, 5}, {34, 2}, {34, 8}}) {
        ExpectSameAt(x, y);
    }
    // The text: the same pixels as Cairo's, since Cairo drew them.
    int inked = 0;
    for (int y = 15; y < kSize; ++y) {
        for (int x = 0; x < 20; ++x) {
            ExpectSameAt(x, y, 0.05f);
            // Yellow text has full red and the background about 0.125, so 0.5 separates ink from
            // background. The count makes sure the comparison did not pass on two blank areas.
            inked += Pixel(x, y).r > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(SdlCanvasTest, AFrameRedrawnInPartInTheKeptFrameMatchesTheWholeFrame) {
    // The second frame redraws just the damaged areas, so the first frame's pixels must be kept
    // somewhere. Without the texture the rest of the test has no meaning.
    ASSERT_NE(canvas->FrameTexture(), nullptr) << "SDL's software renderer has render targets";
    const auto image = canvas->CreateImage(8, 6, Quadrants);
    const auto referenceImage = reference->CreateImage(8, 6, Quadrants);
    // A red band, a moving image and a translucent square over it.
    const auto scene = [](Canvas& c, const Image& picture, float imageX) {
        c.Clear(Background);
        c.SetFillColor(Red);
        c.FillRect(0, 0, 40, 10);
        c.DrawImage(picture, imageX, 12, 8, 6);
        c.SetFillColor(Blue.WithAlpha(0.5f));
        c.FillRect(imageX + 4, 14, 10, 10);
    };
    RecordingCanvas recorder;
    DisplayList before, after;
    recorder.Begin(*canvas, before);
    scene(recorder, *image, 4);
    canvas->BeginFrame();
    before.Draw(*canvas, before.Frame());
    canvas->Finish();
    recorder.Begin(*canvas, after);
    scene(recorder, *image, 22);
    DamageRegion damage;
    // The image moves from x 4 to x 22 and the square from 8 to 26. The damage has to take in the
    // old places as well as the new ones, or the old picture would stay in the frame.
    AddChanges(before, after, damage);
    ASSERT_FALSE(damage.Empty());
    canvas->BeginFrame();
    for (const PixelRect& area : damage.Rects()) {
        after.Draw(*canvas, area);
    }
    canvas->Finish();
    // Pixel reads the surface, so the kept frame is shown and flushed before it is compared with a
    // whole redraw by Cairo.
    canvas->Show();
    SDL_RenderFlush(sdl);
    scene(*reference, *referenceImage, 22);
    for (int y = 0; y < kSize; y += 2) {
        for (int x = 0; x < kSize; x += 2) {
            ExpectSameAt(x, y, 0.05f);
        }
    }
}

TEST_F(SdlCanvasTest, ImagesMayOutliveTheirCanvasAndRenderer) {
    auto image = canvas->CreateImage(8, 6, Quadrants);
    canvas->DrawImage(*image, 0, 0, 8, 6); // uploads its texture
    canvas.reset();
    SDL_DestroyRenderer(sdl); // frees the texture itself
    // Keeps the fixture's destructor from destroying the same renderer twice.
    sdl = nullptr;
    image.reset(); // must not free it again
    // There is nothing to compare: the test passes by getting here without a crash.
    SUCCEED();
}

} // namespace
} // namespace Platform
