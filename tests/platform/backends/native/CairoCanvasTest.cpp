#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/PangoText.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Platform {
namespace {

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Clear{0, 0, 0, 0};

void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class CairoCanvasTest : public ::testing::Test {
protected:
    // Whether a plain fill still reaches the pixels after whatever went before.
    void ExpectStillDraws() {
        canvas->ResetTransform();
        canvas->SetGlobalAlpha(1);
        canvas->SetFillColor(Red);
        canvas->FillRect(0, 0, 4, 4);
        ExpectColor(canvas->ReadPixel(1, 1), Red);
    }

    std::unique_ptr<CairoCanvas> canvas = CairoCanvas::CreateOffscreen(20, 20);
};

TEST_F(CairoCanvasTest, BadArgumentsAreIgnoredInsteadOfStoppingAllDrawing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    canvas->Save();
    canvas->Scale(0, 0); // a collapsed sprite
    canvas->FillRect(0, 0, 10, 10);
    canvas->Restore();
    canvas->Translate(nan, 1);
    canvas->SetTransform(inf, 0, 0, 1, 0, 0);
    canvas->Rotate(nan);
    canvas->BeginPath();
    canvas->MoveTo(nan, 0);
    canvas->LineTo(0, inf);
    canvas->Arc(5, 5, -1, 0, 1);
    canvas->Fill();
    canvas->SetFont(-3);
    canvas->FillText("\xFF\xFE broken \xC3", 2, 10); // invalid UTF-8
    for (const float huge : {65536.0f, 1e30f}) {     // more than Cairo's fixed-point glyph positions hold
        canvas->SetFont(huge);
        canvas->FillText("W", 2, 10);
        canvas->MeasureText("W");
    }
    canvas->Save();
    canvas->Scale(64, 64);
    canvas->SetFont(16384);
    canvas->FillText("W", 0, 0);
    canvas->Restore();
    // Found by fuzzing: a noncharacter (U+BFFFF here) is well-formed UTF-8 that Cairo refuses.
    canvas->SetFont(12);
    canvas->FillText("\xE2\x1E\xF2\xBF\xBF\xBF", 2, 10);
    canvas->MeasureText("\xEF\xB7\x90");
    canvas->FillText("W", 1e30f, -1e30f); // far beyond Cairo's fixed point
    canvas->MeasureText("\xE2\x82");
    // Found by fuzzing: a line so wide that the ends of its ink lie beyond Pango's integer units.
    canvas->SetFont(30000);
    canvas->MeasureText(std::string(160, 'W'));
    canvas->Restore(); // unmatched
    canvas->Restore();
    ExpectColor(canvas->ReadPixel(15, 15), Clear);
    ExpectStillDraws();
}

TEST_F(CairoCanvasTest, FillAndStrokeKeepThePathUntilBeginPath) {
    canvas->SetFillColor(Red);
    canvas->BeginPath();
    canvas->Rect(0, 0, 10, 10);
    canvas->Fill();
    canvas->SetFillColor(Color::Hex(0x00FF00));
    canvas->Fill(); // the same path again, as in the HTML canvas
    ExpectColor(canvas->ReadPixel(5, 5), Color::Hex(0x00FF00));
    canvas->BeginPath();
    canvas->Rect(12, 12, 4, 4);
    canvas->SetFillColor(Red);
    canvas->Fill();
    ExpectColor(canvas->ReadPixel(5, 5), Color::Hex(0x00FF00));
    ExpectColor(canvas->ReadPixel(14, 14), Red);
}

TEST_F(CairoCanvasTest, GlobalAlphaAndClipAreRestored) {
    canvas->Save();
    canvas->SetGlobalAlpha(0.5f);
    canvas->BeginPath();
    canvas->Rect(0, 0, 10, 20);
    canvas->Clip();
    canvas->SetFillColor(Red);
    canvas->FillRect(0, 0, 20, 20);
    canvas->Restore();
    ExpectColor(canvas->ReadPixel(5, 5), Red.WithAlpha(0.5f));
    ExpectColor(canvas->ReadPixel(15, 5), Clear);
    EXPECT_EQ(canvas->GlobalAlpha(), 1.0f);
    canvas->FillRect(10, 0, 10, 20); // the fill colour was part of the saved state too
    ExpectColor(canvas->ReadPixel(15, 5), Color::Hex(0x000000));
}

TEST_F(CairoCanvasTest, ClearIgnoresTransformAlphaAndClip) {
    canvas->Translate(50, 50);
    canvas->SetGlobalAlpha(0.1f);
    canvas->BeginPath();
    canvas->Rect(0, 0, 1, 1);
    canvas->Clip();
    canvas->Clear(Color::Hex(0x0000FF));
    ExpectColor(canvas->ReadPixel(0, 0), Color::Hex(0x0000FF));
    ExpectColor(canvas->ReadPixel(19, 19), Color::Hex(0x0000FF));
}

TEST_F(CairoCanvasTest, ImagesDrawWholeOrInPartsUnderTheTransform) {
    // Left half red, right half green.
    const auto image = canvas->CreateImage(10, 10, [](Canvas& c) {
        c.SetFillColor(Red);
        c.FillRect(0, 0, 5, 10);
        c.SetFillColor(Color::Hex(0x00FF00));
        c.FillRect(5, 0, 5, 10);
    });
    canvas->DrawImage(*image, 0, 0, 20, 10); // stretched twice as wide
    ExpectColor(canvas->ReadPixel(4, 5), Red);
    ExpectColor(canvas->ReadPixel(15, 5), Color::Hex(0x00FF00));
    canvas->Clear(Clear);
    canvas->DrawImageRegion(*image, 5, 0, 5, 10, 0, 10, 10, 10); // the green half only
    ExpectColor(canvas->ReadPixel(1, 15), Color::Hex(0x00FF00));
    ExpectColor(canvas->ReadPixel(12, 15), Clear);
    canvas->Clear(Clear);
    canvas->Translate(20, 0);
    canvas->Rotate(static_cast<float>(M_PI / 2)); // image x now runs down, y runs left
    canvas->DrawImage(*image, 0, 0, 10, 10);
    ExpectColor(canvas->ReadPixel(15, 2), Red);
    ExpectColor(canvas->ReadPixel(15, 8), Color::Hex(0x00FF00));
}

TEST_F(CairoCanvasTest, MirroredAndQuarterTurnedImagesLandWhereTheTransformSays) {
    // Four quadrants of different colours in an image 8 wide and 6 high.
    const Color quadrant[2][2] = {{Red, Color::Hex(0x00FF00)}, {Color::Hex(0x0000FF), Color::Hex(0xFFFF00)}};
    const auto image = canvas->CreateImage(8, 6, [&](Canvas& c) {
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                c.SetFillColor(quadrant[row][col]);
                c.FillRect(4.0f * static_cast<float>(col), 3.0f * static_cast<float>(row), 4, 3);
            }
        }
    });
    struct Case {
        float a, b, c, d; // the linear part, centred on the canvas
    };
    const Case cases[] = {
        {1, 0, 0, 1},
        {-1, 0, 0, 1},
        {1, 0, 0, -1},
        {-1, 0, 0, -1}, // plain and mirrored
        {0, 1, -1, 0},
        {0, -1, 1, 0},
        {0, 1, 1, 0},
        {0, -1, -1, 0}, // quarter turns, mirrored too
        {2, 0, 0, -1.5f},
        {0, 1.5f, 2, 0},         // with scale
        {-1, 1e-6f, -1e-6f, -1}, // a half turn from a rotation
    };
    canvas = CairoCanvas::CreateOffscreen(40, 40);
    for (const Case& k : cases) {
        canvas->Clear(Clear);
        canvas->SetTransform(k.a, k.b, k.c, k.d, 20, 20);
        canvas->DrawImage(*image, 0, 0, 8, 6);
        // Map a point well inside each quadrant and check the colour found there.
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                const float u = 2.0f + 4.0f * static_cast<float>(col);
                const float v = 1.5f + 3.0f * static_cast<float>(row);
                const int x = static_cast<int>(std::floor(k.a * u + k.c * v + 20));
                const int y = static_cast<int>(std::floor(k.b * u + k.d * v + 20));
                SCOPED_TRACE(::testing::Message()
                             << k.a << " " << k.b << " " << k.c << " " << k.d << " at " << x << "," << y);
                ExpectColor(canvas->ReadPixel(x, y), quadrant[row][col], 0.05f);
            }
        }
    }
}

TEST_F(CairoCanvasTest, TintMultipliesColoursAndKeepsAlpha) {
    const auto image = canvas->CreateImage(2, 2, [](Canvas& c) {
        c.SetFillColor(Color{1, 1, 1, 0.5f});
        c.FillRect(0, 0, 2, 2);
    });
    const auto tinted = canvas->CreateTintedImage(*image, Color{1, 0.5f, 0, 1});
    ASSERT_NE(tinted, nullptr);
    canvas->DrawImage(*tinted, 0, 0, 2, 2);
    ExpectColor(canvas->ReadPixel(1, 1), Color{1, 0.5f, 0, 0.5f});
}

TEST_F(CairoCanvasTest, TextUsesTheAppFontFamilyAndMeasuresItsAdvance) {
    EXPECT_EQ(PangoText::Family(), "Inter"); // installed by scripts/install-deps
    canvas->SetFont(10);
    const float one = canvas->MeasureText("M");
    EXPECT_GT(one, 5.0f);
    EXPECT_NEAR(canvas->MeasureText("MMMM"), 4 * one, 0.01f);
    canvas->SetFont(20, FontWeight::Bold);
    EXPECT_GT(canvas->MeasureText("M"), 2 * one);
    EXPECT_EQ(canvas->MeasureText(""), 0.0f);
}

TEST_F(CairoCanvasTest, TextLeavesThePathBeingBuiltAlone) {
    canvas->SetFillColor(Red);
    canvas->BeginPath();
    canvas->MoveTo(0, 2);
    canvas->SetFont(8);
    canvas->FillText("W", 4, 18);
    canvas->LineTo(20, 2);
    canvas->SetStrokeColor(Red);
    canvas->SetLineWidth(2);
    canvas->Stroke();
    ExpectColor(canvas->ReadPixel(2, 2), Red);    // the line starts where the path did,
    ExpectColor(canvas->ReadPixel(12, 8), Clear); // not where the text was drawn
}

TEST_F(CairoCanvasTest, TextThatStartsRightToLeftStillReadsLeftToRight) {
    // As on a browser's canvas: the Latin word after a Hebrew one stays on the right.
    const auto mixed = CairoCanvas::CreateOffscreen(200, 40);
    const auto latin = CairoCanvas::CreateOffscreen(200, 40);
    for (CairoCanvas* c : {mixed.get(), latin.get()}) {
        c->SetFont(20);
        c->SetTextAlign(TextAlign::Right);
    }
    mixed->FillText("שלום abc", 180, 30);
    latin->FillText("abc", 180, 30);
    for (int y = 0; y < 40; ++y) {
        for (int x = 150; x < 200; ++x) {
            ASSERT_NEAR(mixed->ReadPixel(x, y).a, latin->ReadPixel(x, y).a, 0.1f) << x << "," << y;
        }
    }
}

TEST_F(CairoCanvasTest, FadedTextFadesEmojiAsWell) {
    struct Case {
        const char* text;
        float globalAlpha, fillAlpha;
    };
    for (const Case& c :
         {Case{"😀", 0.3f, 1}, Case{"😀", 1, 0.3f}, Case{"😀", 0.5f, 0.6f}, Case{"W", 0.5f, 0.6f}, Case{"😀", 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.text << " " << c.globalAlpha << " " << c.fillAlpha);
        const auto drawn = CairoCanvas::CreateOffscreen(60, 60);
        drawn->SetFont(40);
        drawn->SetGlobalAlpha(c.globalAlpha);
        drawn->SetFillColor(Color{0, 0, 0, c.fillAlpha});
        drawn->FillText(c.text, 5, 45);
        float most = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                most = std::max(most, drawn->ReadPixel(x, y).a);
            }
        }
        EXPECT_NEAR(most, c.globalAlpha * c.fillAlpha, 0.02f);
    }
}

// Text in scripts and symbols that the app's own font lacks, as a phone keyboard types them.
struct ForeignText {
    std::string name;
    std::string text;
    bool colour = false; // drawn in the font's colours, whatever the fill

    friend void PrintTo(const ForeignText& t, std::ostream* os) { *os << t.text; }
};

class TextFallback : public ::testing::TestWithParam<ForeignText> {
protected:
    static constexpr int kW = 400, kH = 80, kRight = 380, kBaseline = 55;
    static constexpr float kSize = 40;

    static std::unique_ptr<CairoCanvas> Drawn(const std::string& text) {
        auto canvas = CairoCanvas::CreateOffscreen(kW, kH);
        canvas->SetFont(kSize);
        canvas->SetTextAlign(TextAlign::Right);
        canvas->FillText(text, kRight, kBaseline);
        return canvas;
    }
};

TEST_P(TextFallback, DrawsRealGlyphsWhereItMeasuresThem) {
    const std::string& text = GetParam().text;
    const auto canvas = Drawn(text);
    // As many characters that no font has: each draws as the missing-glyph box.
    std::string missing;
    for (size_t i = 0; i < Utf8::Length(text); ++i) {
        missing += "\u0378";
    }
    const auto boxes = Drawn(missing);
    int differing = 0, inkLeft = kW, inkRight = -1;
    bool coloured = false;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Color c = canvas->ReadPixel(x, y);
            differing += std::abs(c.a - boxes->ReadPixel(x, y).a) > 0.5f;
            if (c.a > 0.3f) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                coloured = coloured || std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
            }
        }
    }
    EXPECT_GT(differing, 100) << "drawn as missing-glyph boxes";
    EXPECT_EQ(coloured, GetParam().colour);
    const PangoText::Line& line = PangoText::Shared().Layout(text, FontWeight::Regular, kSize);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(line.layout), 0);
    // Right-aligned on its measured advance: the glyphs end at the point and start one advance
    // before it, up to their side bearings (an emoji's are widest).
    canvas->SetFont(kSize);
    const float width = canvas->MeasureText(text);
    EXPECT_NEAR(inkRight + 1, kRight, 0.2f * kSize);
    EXPECT_NEAR(inkLeft, kRight - width, 0.2f * kSize);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextFallback,
                         ::testing::Values(ForeignText{"Emoji", "😀👍🏽", true},
                                           ForeignText{"Cyrillic", "Жёлтый"}, ForeignText{"Greek", "Αλφάβητο"},
                                           ForeignText{"Chinese", "水平仪"}, ForeignText{"Japanese", "ひらがな"},
                                           ForeignText{"Korean", "수준기"}, ForeignText{"Hebrew", "פלס מים"},
                                           ForeignText{"Arabic", "ميزان"}),
                         [](const ::testing::TestParamInfo<ForeignText>& param) { return param.param.name; });

TEST_F(CairoCanvasTest, GradientsFollowTheirStops) {
    canvas->SetFillGradient(Gradient::Linear(0, 0, 20, 0, {{0, Red}, {1, Color::Hex(0x0000FF)}}));
    canvas->FillRect(0, 0, 20, 20);
    ExpectColor(canvas->ReadPixel(0, 5), Red, 0.06f);
    ExpectColor(canvas->ReadPixel(19, 5), Color::Hex(0x0000FF), 0.06f);
    ExpectColor(canvas->ReadPixel(10, 5), Color{0.5f, 0, 0.5f, 1}, 0.06f);
}

// The picture reads back as drawn: straight colours, whatever their alpha.
TEST_F(CairoCanvasTest, APngReadsBackPixelForPixel) {
    const Color colours[] = {Red, Color{0.2f, 0.6f, 1.0f, 1}, Color{1, 0.5f, 0, 0.5f}, Color{0, 1, 0, 0.1f}, Clear};
    for (int i = 0; i < 5; ++i) {
        canvas->ClearRect({i * 4, 0, 4, 20}, colours[i]);
    }
    const std::string path = ::testing::TempDir() + "/read-back.png";
    ASSERT_TRUE(canvas->WritePng(path));
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(canvas->Surface());
    const auto pixel = [](cairo_surface_t* s, int x, int y) {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                 y * cairo_image_surface_get_stride(s))[x];
    };
    for (int y = 0; y < 20; y += 7) {
        for (int x = 0; x < 20; ++x) {
            EXPECT_EQ(pixel(read, x, y), pixel(canvas->Surface(), x, y)) << x << ", " << y;
        }
    }
    cairo_surface_destroy(read);
    std::remove(path.c_str());
}

TEST_F(CairoCanvasTest, UnwritablePngIsReportedNotClaimed) {
    LogCapture log;
    EXPECT_FALSE(canvas->WritePng("/nonexistent-folder/frame.png"));
    EXPECT_TRUE(log.Contains("Could not write the picture /nonexistent-folder/frame.png"));
}

// Paths of many straight segments, as a plotted graph draws, are rasterised by the canvas itself:
// they look as Cairo would draw them, a filled band and a stroke's mitred, bevelled and closed
// joins alike, under a turn and a scale too. The two differ only in antialiasing: Cairo samples
// each pixel on a grid where the canvas takes its exact area, and inside a sharp turn the canvas
// adds the two segments' edge pixels where Cairo unites them. Seen: a pixel a tenth apart or more
// at some joins (none to 44 for 40 joins), 0.002 to 0.3 apart on average in a channel of 255.
TEST(CairoCanvasLongPaths, LookAsCairoDrawsThem) {
    constexpr int kWidth = 160, kHeight = 100;
    std::vector<Vector2> zigzag, band;
    for (int i = 0; i < 60; ++i) {
        const float x = 10 + 2.3f * static_cast<float>(i);
        zigzag.push_back(
            {x, 50 + 35 * std::sin(0.9f * static_cast<float>(i)) * std::cos(0.13f * static_cast<float>(i))});
    }
    band = zigzag;
    for (auto p = zigzag.rbegin(); p != zigzag.rend(); ++p) {
        band.push_back({p->x, p->y + 6 + 4 * std::cos(p->x)});
    }
    std::vector<Vector2> hairpins; // turns too sharp for a miter
    for (int i = 0; i < 40; ++i) {
        hairpins.push_back({20 + 3.0f * static_cast<float>(i), i % 2 ? 80.0f : 25.0f});
    }
    std::vector<Vector2> star;
    for (int i = 0; i < 40; ++i) {
        const float angle = 0.157f * static_cast<float>(i), radius = i % 2 ? 20.0f : 45.0f;
        star.push_back({80 + radius * std::cos(angle), 50 + radius * std::sin(angle)});
    }
    struct Case {
        const char* name;
        const std::vector<Vector2>& points;
        bool stroke, closed;
        Affine transform;
        Color color;
    };
    const float c = std::cos(0.4f), s = std::sin(0.4f);
    const Affine turned{0.8f * c, 0.8f * s, -1.1f * s, 1.1f * c, 30, -20};
    const Case cases[] = {
        {"a translucent band", band, false, false, Affine{}, Color{0.7f, 0.85f, 0.2f, 0.3f}},
        {"a zigzag line", zigzag, true, false, Affine{}, Color{0.85f, 0.95f, 0.35f, 1}},
        {"a closed star", star, true, true, Affine{}, Color{1, 1, 1, 1}},
        {"hairpin turns, bevelled", hairpins, true, false, Affine{}, Color{1, 1, 1, 1}},
        {"a line turned and squashed", zigzag, true, false, turned, Color{0.2f, 0.6f, 1, 0.8f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto canvas = CairoCanvas::CreateOffscreen(kWidth, kHeight);
        canvas->Clear(Color::Hex(0x202830));
        canvas->SetTransform(test.transform.a, test.transform.b, test.transform.c, test.transform.d, test.transform.e,
                             test.transform.f);
        canvas->BeginPath();
        for (const Vector2& p : test.points) {
            canvas->LineTo(p.x, p.y);
        }
        if (test.closed) {
            canvas->ClosePath();
        }
        canvas->SetLineWidth(4);
        canvas->SetFillColor(test.color);
        canvas->SetStrokeColor(test.color);
        test.stroke ? canvas->Stroke() : canvas->Fill();

        const auto cairoDrawn = CairoCanvas::CreateOffscreen(kWidth, kHeight);
        cairoDrawn->Clear(Color::Hex(0x202830));
        cairo_t* cr = cairo_create(cairoDrawn->Surface());
        const cairo_matrix_t m{test.transform.a, test.transform.b, test.transform.c,
                               test.transform.d, test.transform.e, test.transform.f};
        cairo_set_matrix(cr, &m);
        for (const Vector2& p : test.points) {
            cairo_line_to(cr, p.x, p.y);
        }
        if (test.closed) {
            cairo_close_path(cr);
        }
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, test.color.r, test.color.g, test.color.b, test.color.a);
        test.stroke ? cairo_stroke(cr) : cairo_fill(cr);
        cairo_destroy(cr);

        long total = 0;
        size_t apart = 0; // pixels with a channel more than a tenth apart
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color a = canvas->ReadPixel(x, y), b = cairoDrawn->ReadPixel(x, y);
                int most = 0;
                for (const float d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                    const int delta = static_cast<int>(std::lround(std::abs(d) * 255));
                    most = std::max(most, delta);
                    total += delta;
                }
                apart += most > 25 ? 1 : 0;
            }
        }
        const double mean = static_cast<double>(total) / (kWidth * kHeight * 3);
        EXPECT_LE(apart, test.points.size() * 5 / 4); // about one at each join
        EXPECT_LT(mean, 0.4);
    }
}

} // namespace
} // namespace Platform
