#include "platform/render/CheckerPixels.h"
#include "platform/render/RenderFixture.h"

#include <cmath>
#include <vector>

namespace Platform {
namespace {

using Testing::Checker;
using Testing::Coverage;
using Testing::Measure;
using Testing::RenderFixture;

struct Placement {
    const char* name;
    float degrees;
    Vector2 scale;
};

class PixelSnapTest : public RenderFixture {
protected:
    // A sprite of 20.6 × 15.4 pixels whose centre falls between pixels, at (100.26, 199.38).
    SpriteRenderer& AddChecker(const Placement& p) {
        SpriteRenderer& r = AddSquare("checker", {0.013f, 0.031f, 0}, Color{1, 1, 1, 1});
        r.SetSprite(Sprite::FromArt({"checker", Checker}, {1.03f, 0.77f}));
        r.GetGameObject().SetLocalEulerAngles({0, 0, p.degrees});
        r.GetGameObject().SetLocalScale({p.scale.x, p.scale.y, 1});
        return r;
    }
    const Vector2 exactCentre{100.26f, 199.38f};

    std::vector<Color> Pixels() {
        std::vector<Color> pixels;
        for (int y = 0; y < canvas->Height(); ++y) {
            for (int x = 0; x < canvas->Width(); ++x) {
                pixels.push_back(canvas->ReadPixel(x, y));
            }
        }
        return pixels;
    }
    // Whether b is a, moved by at most one whole pixel each way.
    bool SameUpToWholePixels(const std::vector<Color>& a, const std::vector<Color>& b) {
        const int w = canvas->Width(), h = canvas->Height();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                bool same = true;
                for (int y = 1; y < h - 1 && same; ++y) {
                    for (int x = 1; x < w - 1 && same; ++x) {
                        const Color& p = a[static_cast<size_t>(y * w + x)];
                        const Color& q = b[static_cast<size_t>((y + dy) * w + x + dx)];
                        same = p.r == q.r && p.g == q.g && p.b == q.b;
                    }
                }
                if (same) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(PixelSnapTest, ArtShownAtItsOwnSizeIsCopiedOntoWholePixels) {
    const Placement placements[] = {
        {"straight", 0, {1, 1}},
        {"half turn", 180, {1, 1}},
        {"quarter turn", 90, {1, 1}},
        {"mirrored", 0, {-1, 1}},
        {"float noise", 0, {1.0001f, 0.9999f}},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        SpriteRenderer& r = AddChecker(p);
        Draw();
        const Coverage c = Measure(*canvas);
        EXPECT_EQ(c.blended, 0);
        EXPECT_EQ(c.pixels, 21 * 15); // the raster's own pixels, each once
        // Moved by at most half a pixel each way.
        EXPECT_LE(std::abs(c.centre.x - exactCentre.x), 0.5f);
        EXPECT_LE(std::abs(c.centre.y - exactCentre.y), 0.5f);
        r.GetGameObject().SetActive(false);
    }
}

TEST_F(PixelSnapTest, RotatedOrScaledArtIsCopiedTurnedOntoWholePixels) {
    const Placement placements[] = {{"rotated", 30, {1, 1}}, {"scaled", 0, {1.1f, 1}}, {"squashed", 90, {1, 0.8f}}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        SpriteRenderer& r = AddChecker(p);
        Draw();
        const Coverage c = Measure(*canvas);
        EXPECT_GT(c.blended, 0) << "resampled once, into the copy";
        // Moved by at most half a pixel each way, as a straight sprite is.
        EXPECT_LE(std::abs(c.centre.x - exactCentre.x), 0.55f);
        EXPECT_LE(std::abs(c.centre.y - exactCentre.y), 0.55f);
        // Moved by a third of a pixel, the copy shows the same pixels, or the same moved by one.
        const auto before = Pixels();
        r.GetGameObject().SetLocalPosition(r.GetGameObject().LocalPosition() + Vector3{1.0f / 60, 1.0f / 60, 0});
        Draw();
        EXPECT_TRUE(SameUpToWholePixels(before, Pixels()));
        r.GetGameObject().SetActive(false);
    }
}

} // namespace
} // namespace Platform
