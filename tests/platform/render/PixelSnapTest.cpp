#include "platform/render/CheckerPixels.h"
#include "platform/render/RenderFixture.h"

#include <cmath>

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

TEST_F(PixelSnapTest, RotatedOrScaledArtKeepsItsExactPlace) {
    const Placement placements[] = {{"rotated", 30, {1, 1}}, {"scaled", 0, {1.1f, 1}}, {"squashed", 90, {1, 0.8f}}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        SpriteRenderer& r = AddChecker(p);
        Draw();
        const Coverage c = Measure(*canvas);
        EXPECT_GT(c.blended, 0) << "filtered as before";
        EXPECT_NEAR(c.centre.x, exactCentre.x, 0.05f);
        EXPECT_NEAR(c.centre.y, exactCentre.y, 0.05f);
        r.GetGameObject().SetActive(false);
    }
}

} // namespace
} // namespace Platform
