// What a frame records, where each operation may draw, and drawing it again.
#include "platform/render/RecordingCanvas.h"
#include "platform/backends/native/CairoCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// The size of every canvas here. Differences loops over these numbers and not over the size of the
// surfaces, so a canvas passed to it must not be smaller.
constexpr int kW = 200, kH = 160;

// Only the top left quarter is yellow, so a picture drawn flipped or turned looks different.
// Without opaque, the other three quarters let what lies beneath show through.
std::unique_ptr<Image> Checker(Canvas& canvas, bool opaque) {
    return canvas.CreateImage(8, 8, [opaque](Canvas& c) {
        c.SetFillColor(Color::Hex(0x2060C0, opaque ? 1.0f : 0.6f));
        c.FillRect(0, 0, 8, 8);
        c.SetFillColor(Color::Hex(0xF0D020));
        c.FillRect(0, 0, 4, 4);
    });
}

// Every pixel where two canvases differ by more than tolerance, as "x,y".
std::vector<std::string> Differences(CairoCanvas& a, CairoCanvas& b, int tolerance) {
    // Cairo may hold back drawing; the surface has to be flushed before its bytes are read
    // directly.
    cairo_surface_flush(a.Surface());
    cairo_surface_flush(b.Surface());
    const unsigned char* pa = cairo_image_surface_get_data(a.Surface());
    const unsigned char* pb = cairo_image_surface_get_data(b.Surface());
    // One stride serves both surfaces, so they must have the same width and pixel format.
    const int stride = cairo_image_surface_get_stride(a.Surface());
    std::vector<std::string> out;
    for (int y = 0; y < kH; ++y) {
        // Counts bytes, four to a pixel, so that each channel is compared by itself.
        for (int x = 0; x < kW * 4; ++x) {
            const int at = y * stride + x;
            if (std::abs(pa[at] - pb[at]) > tolerance) {
                out.push_back(std::to_string(x / 4) + "," + std::to_string(y));
                // Goes to the pixel's last byte, so that a pixel is listed once. A difference at
                // byte 5 moves x to 7, and the loop goes on at 8, the first byte of pixel 2.
                x += 3 - x % 4;
            }
        }
    }
    return out;
}

// One drawing of each kind, in every state that changes how it draws.
void Scene(Canvas& c, const Image& picture) {
    c.Clear(Color::Hex(0x101820));
    c.Save();
    c.Translate(100, 80);
    c.Rotate(0.3f);
    c.Scale(1.5f, 0.8f);
    // Set after the transform, so the recording has to keep the gradient in the same turned and
    // scaled space as the ellipse it fills.
    c.SetFillGradient(
        Gradient::Radial(0, 0, 2, 0, 0, 40, {{0, Color::Hex(0xFFFFFF)}, {1, Color::Hex(0x3080FF, 0.5f)}}));
    c.BeginPath();
    c.Ellipse(0, 0, 40, 25);
    c.Fill();
    c.SetStrokeColor(Color::Hex(0xFF4040));
    c.SetLineWidth(3);
    c.Stroke(); // the same path, kept after the fill
    c.Restore();
    c.Save();
    c.BeginPath();
    c.Arc(60, 60, 30, 0, 2 * std::numbers::pi_v<float>);
    // The circle spans 30 to 90 both ways and lies inside the picture drawn next, so the clip
    // alone gives the picture its outline.
    c.Clip();
    c.SetGlobalAlpha(0.7f);
    c.DrawImage(picture, 20, 20, 90, 70);
    // Ends the clip and the fading together; the text below lies outside the circle and would
    // otherwise be cut away.
    c.Restore();
    c.SetFillColor(Color::Hex(0xE0E0E0));
    c.SetFont(18, FontWeight::Bold);
    c.SetTextAlign(TextAlign::Center);
    c.SetTextBaseline(TextBaseline::Middle);
    c.FillText("Level 12.5°", 120, 140);
    c.BeginPath();
    c.MoveTo(150, 10);
    c.QuadraticCurveTo(190, 20, 180, 60);
    c.BezierCurveTo(170, 80, 140, 70, 150, 40);
    c.ClosePath();
    c.SetStrokeGradient(Gradient::Linear(150, 10, 180, 60, {{0, Color::Hex(0x40FF40)}, {1, Color::Hex(0x4040FF)}}));
    c.Stroke();
    c.SetFillColor(Color::Hex(0x80FF80, 0.5f));
    c.BeginPath();
    c.RoundRect(10, 110, 60, 40, 12);
    c.Fill();
}

TEST(RecordingCanvas, DrawingTheRecordingGivesWhatDrawingDirectlyGives) {
    const auto direct = CairoCanvas::CreateOffscreen(kW, kH);
    const auto replayed = CairoCanvas::CreateOffscreen(kW, kH);
    // One picture serves both canvases, so a difference can only come from the way it is drawn.
    const auto picture = Checker(*direct, false);
    Scene(*direct, *picture);
    RecordingCanvas recorder;
    DisplayList list;
    // Begin ties the recorder to a canvas and to the list that receives the operations. The scene
    // then goes to the recorder, and the canvas gets its pixels when the list is drawn.
    recorder.Begin(*replayed, list);
    Scene(recorder, *picture);
    list.Draw(*replayed, list.Frame());
    // A tolerance of 1 per channel allows for rounding. Comparing with an empty list makes a
    // failure print the pixels that differ.
    EXPECT_EQ(Differences(*direct, *replayed, 1), std::vector<std::string>{});
}

TEST(RecordingCanvas, DrawingItInPiecesGivesTheWholeDrawing) {
    const auto whole = CairoCanvas::CreateOffscreen(kW, kH);
    const auto pieces = CairoCanvas::CreateOffscreen(kW, kH);
    const auto picture = Checker(*whole, false);
    RecordingCanvas recorder;
    DisplayList list;
    recorder.Begin(*whole, list);
    Scene(recorder, *picture);
    list.Draw(*whole, list.Frame());
    // Sixteen pieces of 50 by 40 cover the 200 by 160 canvas exactly, without overlap. An
    // operation wrongly left out of a piece its pixels reach into shows up as a difference there.
    for (int y = 0; y < kH; y += 40) {
        for (int x = 0; x < kW; x += 50) {
            list.Draw(*pieces, {x, y, 50, 40});
        }
    }
    EXPECT_EQ(Differences(*whole, *pieces, 1), std::vector<std::string>{});
}

// The bounds of each operation hold every pixel it draws.
struct BoundsCase {
    // Also becomes the name of the test, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    std::string name;
    // Must make exactly one drawing; the test asserts a single recorded operation. Setting state
    // and building a path do not count as operations.
    std::function<void(Canvas&, const Image&)> draw;
};

class OperationBounds : public ::testing::TestWithParam<BoundsCase> {};

// Runs the case twice, once on a real canvas for its pixels and once on the recorder for its
// bounds, then looks for a drawn pixel outside them. Bounds larger than needed pass, as long as
// they are smaller than the canvas.
TEST_P(OperationBounds, HoldEveryPixelDrawn) {
    const auto canvas = CairoCanvas::CreateOffscreen(kW, kH);
    const auto picture = Checker(*canvas, true);
    GetParam().draw(*canvas, *picture);
    RecordingCanvas recorder;
    DisplayList list;
    recorder.Begin(*canvas, list);
    GetParam().draw(recorder, *picture);
    ASSERT_EQ(list.Ops().size(), 1u);
    const PixelRect bounds = list.Ops()[0].bounds;
    EXPECT_LT(bounds.Area(), static_cast<long long>(kW) * kH) << "bounds of the whole canvas say nothing";
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // No case clears the canvas, so any alpha above zero marks a drawn pixel, the faint
            // ones of a smoothed edge included.
            if (canvas->ReadPixel(x, y).a > 0) {
                ASSERT_TRUE(bounds.Contains({x, y, 1, 1}))
                    << "pixel " << x << "," << y << " outside " << bounds.x << "," << bounds.y << " " << bounds.width
                    << "×" << bounds.height;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, OperationBounds,
                         ::testing::Values(BoundsCase{"TurnedRect",
                                                      [](Canvas& c, const Image&) {
                                                          // Turned by 0.7, the rectangle reaches about 29
                                                          // pixels to each side of (100, 80) and 27 up and
                                                          // down, where the upright one reaches 30 and 10.
                                                          c.Translate(100, 80);
                                                          c.Rotate(0.7f);
                                                          c.FillRect(-30, -10, 60, 20);
                                                      }},
                                           BoundsCase{"SharpMiteredStroke",
                                                      [](Canvas& c, const Image&) {
                                                          c.BeginPath();
                                                          c.MoveTo(40, 120);
                                                          // The lines meet at a narrow angle, about 12.5° to
                                                          // each side of the vertical. A mitred join there
                                                          // reaches 4 / sin 12.5°, about 18 pixels, beyond the
                                                          // point, far more than half the line width.
                                                          c.LineTo(60, 30);
                                                          c.LineTo(80, 120);
                                                          c.SetLineWidth(8);
                                                          c.Stroke();
                                                      }},
                                           BoundsCase{"ScaledArcStroke",
                                                      [](Canvas& c, const Image&) {
                                                          // The scale widens the line as well as the arc: the
                                                          // arc spans x from 40 to 160, and the stroke adds 2
                                                          // pixels at the sides but only 1 below.
                                                          c.Scale(2, 1);
                                                          c.BeginPath();
                                                          c.Arc(50, 80, 30, 0, 4);
                                                          c.SetLineWidth(2);
                                                          c.Stroke();
                                                      }},
                                           BoundsCase{"Curve",
                                                      [](Canvas& c, const Image&) {
                                                          c.BeginPath();
                                                          c.MoveTo(20, 20);
                                                          // The curve leaves the box of its end points: it
                                                          // sets off towards y 0 and rises from 20 to about 18
                                                          // before it turns down, so bounds taken from the end
                                                          // points alone would be too small.
                                                          c.BezierCurveTo(180, 0, 0, 160, 180, 140);
                                                          c.SetLineWidth(2);
                                                          c.Stroke();
                                                      }},
                                           BoundsCase{"TextRightAlignedOnTop",
                                                      [](Canvas& c, const Image&) {
                                                          // The text lies to the left of x 150 and below y 40,
                                                          // and its letters have tails that hang under the
                                                          // line.
                                                          c.SetFont(24, FontWeight::Bold);
                                                          c.SetTextAlign(TextAlign::Right);
                                                          c.SetTextBaseline(TextBaseline::Top);
                                                          c.FillText("Wjgy Ąę", 150, 40);
                                                      }},
                                           BoundsCase{"TextOnBottom",
                                                      [](Canvas& c, const Image&) {
                                                          // The text stands above y 100. Accents on capitals
                                                          // rise higher than the letters, while the brace, the
                                                          // bar and the tail of the Ę go below them.
                                                          c.SetFont(30);
                                                          c.SetTextBaseline(TextBaseline::Bottom);
                                                          c.FillText("ŚŹĘ}|", 20, 100);
                                                      }},
                                           BoundsCase{"TextOnMiddle",
                                                      [](Canvas& c, const Image&) {
                                                          // Here the text extends both ways from y 80, so a
                                                          // wrong offset for the baseline would leave out
                                                          // accents or tails.
                                                          c.SetFont(30, FontWeight::Medium);
                                                          c.SetTextBaseline(TextBaseline::Middle);
                                                          c.FillText("ŚŹĘ}|gjy", 20, 80);
                                                      }},
                                           BoundsCase{"TextOnAlphabetic",
                                                      [](Canvas& c, const Image&) {
                                                          // Sets no baseline, so this case covers the one a
                                                          // canvas starts with.
                                                          c.SetFont(30);
                                                          c.FillText("ŚŹĘ}|gjy", 20, 80);
                                                      }},
                                           BoundsCase{"TextTurned",
                                                      [](Canvas& c, const Image&) {
                                                          // The turn makes the length of the text run mostly
                                                          // up and down, so its box must be turned before the
                                                          // bounds are taken.
                                                          c.Translate(100, 80);
                                                          c.Rotate(-1.2f);
                                                          c.SetFont(20);
                                                          c.SetTextAlign(TextAlign::Center);
                                                          c.FillText("0.25°", 0, 0);
                                                      }},
                                           BoundsCase{"ImageMagnified",
                                                      [](Canvas& c, const Image& image) {
                                                          // The edges fall between pixels: the picture spans x
                                                          // from 30.5 to 110.5, so the bounds must be rounded
                                                          // outwards, to 30 and 111 at least.
                                                          c.DrawImage(image, 30.5f, 20.25f, 80, 64);
                                                      }},
                                           BoundsCase{"ImagePartTurned",
                                                      [](Canvas& c, const Image& image) {
                                                          // The bounds come from where the part is drawn, not
                                                          // from its place in the picture. Turned by 2, the
                                                          // square of 40 reaches about 26.5 pixels each way
                                                          // from its centre.
                                                          c.Translate(100, 80);
                                                          c.Rotate(2.0f);
                                                          c.DrawImageRegion(image, 2, 2, 4, 4, -20, -20, 40, 40);
                                                      }},
                                           BoundsCase{"FillClipped",
                                                      [](Canvas& c, const Image&) {
                                                          // The ellipse spans 5 to 95, but the clip leaves
                                                          // only 10 to 50 of it. The second BeginPath keeps
                                                          // the clip's rectangle out of the path that is
                                                          // filled.
                                                          c.BeginPath();
                                                          c.Rect(10, 10, 40, 40);
                                                          c.Clip();
                                                          c.BeginPath();
                                                          c.Ellipse(50, 50, 45, 45);
                                                          c.Fill();
                                                      }}),
                         [](const ::testing::TestParamInfo<BoundsCase>& param) { return param.param.name; });

TEST(RecordingCanvas, DrawsNothingThatALaterOpaqueImageOrFillHides) {
    const auto canvas = CairoCanvas::CreateOffscreen(kW, kH);
    const auto opaque = Checker(*canvas, true);
    const auto seeThrough = Checker(*canvas, false);
    RecordingCanvas recorder;
    DisplayList list;
    recorder.Begin(*canvas, list);
    recorder.Clear(Color::Hex(0x000000));
    recorder.SetFillColor(Color::Hex(0xFF0000));
    recorder.FillRect(20, 20, 30, 30);                // under the opaque image: hidden
    recorder.DrawImage(*opaque, 0, 0, 100, 160);      // hides the clear on its left half
    recorder.DrawImage(*seeThrough, 100, 0, 100, 80); // hides nothing
    recorder.SetGlobalAlpha(0.5f);
    recorder.DrawImage(*opaque, 100, 80, 100, 80); // faded, hides nothing either
    // Needed before the green square: still faded, it would hide nothing, and the second case
    // would draw three operations instead of one.
    recorder.SetGlobalAlpha(1);
    recorder.SetFillColor(Color::Hex(0x00FF00));
    // The left edge covers only half of pixel column 120, so that column is not hidden; the area
    // of the second case starts at 130, well inside.
    recorder.FillRect(120.5f, 10, 40, 40); // opaque, hides what is inside it
    struct Case {
        PixelRect area;
        size_t drawn; // operations the replay of area draws
        DrawOp::Kind top;
        const char* why;
    };
    using Kind = DrawOp::Kind;
    // In the first area the image covers both the clear and the red square, which leaves one
    // operation. The third starts at x 170, past the green square's end at 160.5, so the clear and
    // the translucent image are both drawn.
    for (const Case& c : {Case{{10, 10, 40, 40}, 1, Kind::Image, "only the opaque image shows"},
                          Case{{130, 20, 20, 20}, 1, Kind::Fill, "only the green square shows"},
                          Case{{170, 40, 20, 20}, 2, Kind::Image, "the clear shows through the translucent image"},
                          Case{{140, 100, 20, 20}, 2, Kind::Image, "the clear shows through the faded image"}}) {
        // What the replay draws, recorded in turn.
        RecordingCanvas spy;
        // The list draws onto a second recorder as onto any canvas, and what that records shows
        // which operations were replayed. Both are new for each case, so counts do not add up.
        DisplayList drawn;
        spy.Begin(*canvas, drawn);
        list.Draw(spy, c.area);
        // Has to stop the test on a mismatch, since back() below needs a list that is not empty.
        ASSERT_EQ(drawn.Ops().size(), c.drawn) << c.why;
        EXPECT_EQ(drawn.Ops().back().kind, c.top) << c.why;
    }
}

} // namespace
