#include "platform/backends/native/CoverageMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Platform {
namespace {

std::vector<uint8_t> Resolved(const CoverageMask& mask) {
    std::vector<uint8_t> alpha(static_cast<size_t>(mask.Area().Area()));
    mask.Resolve(alpha.data(), mask.Area().width);
    return alpha;
}

std::vector<uint8_t> Cover(const PixelRect& area, const std::vector<Vector2>& polygon) {
    CoverageMask mask(area);
    mask.AddPolygon(polygon);
    return Resolved(mask);
}

// Each pixel is covered by the share of it inside the polygon, whichever way it winds.
TEST(CoverageMask, CoversEachPixelByTheShareOfItInside) {
    struct Case {
        const char* name;
        std::vector<Vector2> polygon;
        std::vector<uint8_t> expected; // 4 × 4 pixels, row after row
    };
    const Case cases[] = {
        {"a square on whole pixels",
         {{1, 1}, {3, 1}, {3, 3}, {1, 3}},
         {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
        {"the same wound the other way",
         {{1, 1}, {1, 3}, {3, 3}, {3, 1}},
         {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}},
        {"a square half a pixel off",
         {{0.5f, 0.5f}, {2.5f, 0.5f}, {2.5f, 2.5f}, {0.5f, 2.5f}},
         {64, 128, 64, 0, 128, 255, 128, 0, 64, 128, 64, 0, 0, 0, 0, 0}},
        {"a triangle across the diagonal",
         {{0, 0}, {4, 0}, {0, 4}},
         {255, 255, 255, 128, 255, 255, 128, 0, 255, 128, 0, 0, 128, 0, 0, 0}},
        {"a sliver within one row",
         {{0, 1.25f}, {4, 1.25f}, {4, 1.75f}, {0, 1.75f}},
         {0, 0, 0, 0, 128, 128, 128, 128, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cover({0, 0, 4, 4}, c.polygon), c.expected) << c.name;
    }
}

// A turned square covers its area in all, however its edges cross the pixels.
TEST(CoverageMask, CoversAsMuchAsThePolygonsArea) {
    const float c = std::cos(0.3f) * 5, s = std::sin(0.3f) * 5;
    const Vector2 centre{8.3f, 7.6f};
    const std::vector<Vector2> square{centre + Vector2{c, s}, centre + Vector2{-s, c}, centre + Vector2{-c, -s},
                                      centre + Vector2{s, -c}};
    double covered = 0;
    for (const uint8_t a : Cover({0, 0, 16, 16}, square)) {
        covered += a / 255.0;
    }
    EXPECT_NEAR(covered, 50.0, 0.2); // a side of 5 √2
}

// What a part of the screen redrawn alone gets is exactly what the whole screen gets there, for a
// shape reaching beyond the part on every side: drawn in part and drawn whole must not differ.
TEST(CoverageMask, AnAreaGetsExactlyWhatTheWholeGetsThere) {
    std::vector<Vector2> band;
    for (int i = 0; i <= 40; ++i) {
        band.push_back({-3.0f + static_cast<float>(i), 12 + 11 * std::sin(0.7f * static_cast<float>(i))});
    }
    for (int i = 40; i >= 0; --i) {
        band.push_back({-3.0f + static_cast<float>(i), 18 + 9 * std::sin(0.7f * static_cast<float>(i))});
    }
    const PixelRect whole{0, 0, 32, 32};
    const std::vector<uint8_t> all = Cover(whole, band);
    for (const PixelRect part : {PixelRect{5, 4, 9, 7}, PixelRect{0, 20, 32, 5}, PixelRect{17, 0, 1, 32}}) {
        const std::vector<uint8_t> some = Cover(part, band);
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) {
                ASSERT_EQ(some[static_cast<size_t>(y * part.width + x)],
                          all[static_cast<size_t>((part.y + y) * whole.width + part.x + x)])
                    << "pixel " << part.x + x << "," << part.y + y;
            }
        }
    }
}

// An edge may run from far beyond the area on one side to far beyond it on the other, as a
// transform that magnifies a path puts it: it still covers exactly what lies on its side.
TEST(CoverageMask, EdgesFromFarBeyondTheAreaCoverWhatTheyBound) {
    constexpr float far = 3e38f;
    EXPECT_EQ(Cover({0, 0, 4, 4}, {{-far, -far}, {far, far}, {-far, far}}),
              (std::vector<uint8_t>{128, 0, 0, 0, 255, 128, 0, 0, 255, 255, 128, 0, 255, 255, 255, 128}));
}

// Polygons add up: two that overlap and wind alike cover the overlap once, and an edge with a
// point that is not a number is left out rather than spoiling the rest.
TEST(CoverageMask, OverlapsCountOnceAndBadPointsAreLeftOut) {
    CoverageMask mask({0, 0, 4, 1});
    mask.AddPolygon(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 1}, {0, 1}});
    mask.AddPolygon(std::vector<Vector2>{{1, 0}, {4, 0}, {4, 1}, {1, 1}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    mask.AddEdge({nan, 0}, {2, 1});
    mask.AddEdge({0, 0}, {std::numeric_limits<float>::infinity(), 1});
    EXPECT_EQ(Resolved(mask), (std::vector<uint8_t>{255, 255, 255, 255}));
}

} // namespace
} // namespace Platform
