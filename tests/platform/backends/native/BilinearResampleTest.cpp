#include "platform/backends/native/BilinearResample.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/CairoImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

// A glossy disc with an antialiased rim, and a corner of one-pixel cells: smooth art, and the
// sharpest edges resampling can meet.
void Art(Canvas& c, float w, float h) {
    c.SetFillGradient(Gradient::Radial(w * 0.35f, h * 0.3f, 0, w * 0.5f, h * 0.5f, w * 0.5f,
                                       {{0, Color{1, 1, 0.9f, 0.95f}}, {1, Color{0.2f, 0.6f, 0.1f, 0.6f}}}));
    c.BeginPath();
    c.Ellipse(w * 0.5f, h * 0.5f, w * 0.45f, h * 0.45f);
    c.Fill();
    for (int y = 0; y < 12; ++y) {
        for (int x = y % 2; x < 12; x += 2) {
            c.SetFillColor(Color{0, 0, 1, 1});
            c.FillRect(static_cast<float>(x), static_cast<float>(y), 1, 1);
        }
    }
}

struct Difference {
    double mean = 0; // channel values, 0 to 255, over every channel of every pixel
    int max = 0;
};

Difference Compare(const Image& a, const Image& b) {
    cairo_surface_t* sa = dynamic_cast<const CairoImage&>(a).Surface();
    cairo_surface_t* sb = dynamic_cast<const CairoImage&>(b).Surface();
    cairo_surface_flush(sa);
    cairo_surface_flush(sb);
    Difference d;
    long sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sa) +
                                                           y * cairo_image_surface_get_stride(sa));
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sb) +
                                                           y * cairo_image_surface_get_stride(sb));
        for (int x = 0; x < a.Width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int delta =
                    std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF));
                sum += delta;
                d.max = std::max(d.max, delta);
            }
        }
    }
    d.mean = static_cast<double>(sum) / (a.Width() * a.Height() * 4.0);
    return d;
}

// The copy the resampler makes matches what Cairo (pixman's bilinear filter) draws under the same
// transform. Both map each pixel's centre back in 16.16 fixed point with 7-bit weights; they
// differ only where the last bit of a sample's position rounds otherwise (Cairo composes its
// matrices in its own order), which moves a weight by one step of 2 in 256: a channel by 2 at
// most across the sharpest edge for each of the two weights, and by a hundredth on average (the
// ones seen here: 0 to 0.0096).
TEST(BilinearResample, MatchesCairosBilinearDrawUnderTurnsSquashesAndScales) {
    auto canvas = CairoCanvas::CreateOffscreen(4, 4);
    const float turn = 0.37f, c = std::cos(turn), s = std::sin(turn);
    struct Case {
        const char* name;
        Affine linear; // about the image's centre, into the middle of the copy
        ImageOpacity opacity;
    };
    const Case cases[] = {
        {"turned and squashed", {1.08f * c, 1.08f * s, -0.93f * s, 0.93f * c, 0, 0}, ImageOpacity::Transparent},
        {"turned a little", {0.9994f, 0.0349f, -0.0349f, 0.9994f, 0, 0}, ImageOpacity::Transparent},
        {"mirrored and sheared", {-1.1f, 0.2f, 0.3f, 0.95f, 0, 0}, ImageOpacity::Transparent},
        {"a quarter turn, scaled", {0, 1.3f, -0.7f, 0, 0, 0}, ImageOpacity::Transparent},
        {"shrunk", {0.61f, 0.05f, -0.05f, 0.58f, 0, 0}, ImageOpacity::Transparent},
        {"grown", {2.3f, -0.4f, 0.4f, 2.3f, 0, 0}, ImageOpacity::Transparent},
        {"as it is, half a pixel off", {1, 0, 0, 1, 0.5f, 0}, ImageOpacity::Transparent},
        {"opaque, turned", {c, s, -s, c, 0, 0}, ImageOpacity::Opaque},
    };
    constexpr int kSize = 61, kCopy = 160;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto image = canvas->CreateImage(
            kSize, kSize, [](Canvas& art) { Art(art, kSize, kSize); }, k.opacity);
        const Affine m = Affine::Translation(kCopy / 2.0f, kCopy / 2.0f) * k.linear *
                         Affine::Translation(-kSize / 2.0f, -kSize / 2.0f);
        const auto ours = canvas->CreateTransformedImage(*image, m, kCopy, kCopy - 7);
        const auto cairos = canvas->Canvas::CreateTransformedImage(*image, m, kCopy, kCopy - 7);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(cairos, nullptr);
        const Difference d = Compare(*ours, *cairos);
        EXPECT_LE(d.max, 4);
        EXPECT_LT(d.mean, 0.02);
    }
}

TEST(BilinearResample, ATransformThatCollapsesOrOverflowsLeavesTheCopyClear) {
    uint32_t source[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    const float nan = std::nanf("");
    for (const Affine& m : {Affine{0, 0, 0, 0, 1, 1}, Affine{1e-9f, 0, 0, 1e-9f, 0, 0}, Affine{nan, 0, 0, 1, 0, 0},
                            Affine{1, 0, 0, 1, 1e30f, 0}}) {
        uint32_t target[9];
        std::fill(std::begin(target), std::end(target), 0x12345678u);
        ResampleBilinear({source, 2, 2, 2}, m, {target, 3, 3, 3});
        EXPECT_TRUE(std::all_of(std::begin(target), std::end(target), [](uint32_t p) { return p == 0; }));
    }
}

} // namespace
} // namespace Platform
