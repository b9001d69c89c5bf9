/*
 * Checks where sprites land on the canvas, in what colour, and how seldom they are rasterised or
 * drawn again. Each test places a square through the fixture, often swaps its sprite, size,
 * transform or material, and then reads pixels a little inside and outside the expected edges. At
 * 20 pixels per unit the edges can be worked out by hand. Two tests look at cost instead: one
 * counts the calls of the art's drawing function, the other reads FrameDamage after tiny moves.
 */
#include "platform/render/ClipBandShader.h"
#include "platform/render/RenderFixture.h"

namespace Platform {
namespace {

using Testing::ExpectColor;
using Testing::RenderFixture;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Black = Color::Hex(0x000000);

class SpriteRendererTest : public RenderFixture {};

TEST_F(SpriteRendererTest, RedSpriteCoversItsWorldRectangleOnly) {
    AddSquare("red", {2, 3, 0}, Red, 2);
    Draw();
    // World (1..3, 2..4) is canvas x 120..160, y 120..160.
    ExpectColor(canvas->ReadPixel(121, 121), Red);
    ExpectColor(canvas->ReadPixel(158, 158), Red);
    ExpectColor(canvas->ReadPixel(140, 140), Red);
    // Four points two pixels beyond each side, then the world origin, where the sprite would show
    // if its position were ignored.
    for (const auto& [x, y] : {std::pair{118, 140}, {162, 140}, {140, 118}, {140, 162}, {100, 200}}) {
        ExpectColor(canvas->ReadPixel(x, y), Black);
    }
}

TEST_F(SpriteRendererTest, PivotRotationAndScaleMoveThePixels) {
    SpriteRenderer& r = AddSquare("bar", {0, 0, 0}, Red, 1);
    // A bar 4 long and 1 high, pivoted at its left end, turned to point up.
    r.SetSprite(Sprite::FromArt(SolidArt("bar", Red), {4, 1}, {0, 0.5f}));
    r.GetGameObject().SetLocalEulerAngles({0, 0, 90});
    // Scale applies along the bar's own axes before the turn: 4 × 0.5 = 2 long and 1 × 2 = 2 wide.
    // Applied after the turn it would give a bar 0.5 wide and 8 high, and the points at x = ±0.9
    // would be black.
    r.GetGameObject().SetLocalScale({0.5f, 2, 1});
    Draw();
    // Scaled to 2 long and 2 wide, pointing from the origin up.
    ExpectColor(PixelAt({0.0f, 1.9f}), Red);
    ExpectColor(PixelAt({0.9f, 0.1f}), Red);
    ExpectColor(PixelAt({-0.9f, 1.0f}), Red);
    ExpectColor(PixelAt({0.0f, 2.2f}), Black);
    ExpectColor(PixelAt({0.0f, -0.2f}), Black);
    ExpectColor(PixelAt({1.2f, 1.0f}), Black);
}

TEST_F(SpriteRendererTest, ColourTintsAndItsAlphaBlends) {
    // The art is white, so the tint alone sets the colour, and the result is tint × alpha over
    // black. For the last case that is (0, 0.5, 1) × 0.5 = (0, 0.25, 0.5), with full alpha because
    // the background is opaque.
    struct Case {
        Color color;
        Color expected;
    };
    const Case cases[] = {
        {Color{1, 1, 1, 1}, Color::Hex(0xFFFFFF)},
        {Color{1, 1, 1, 0.5f}, Color{0.5f, 0.5f, 0.5f, 1}}, // half white over black
        {Color{1, 0, 0, 1}, Red},
        {Color{0, 0.5f, 1, 0.5f}, Color{0, 0.25f, 0.5f, 1}},
    };
    SpriteRenderer& r = AddSquare("white", {0, 0, 0}, Color::Hex(0xFFFFFF), 2);
    for (const Case& c : cases) {
        r.SetColor(c.color);
        Draw();
        ExpectColor(PixelAt({0, 0}), c.expected);
    }
}

TEST_F(SpriteRendererTest, DrawnSizeIsTheSpritesUnlessStretched) {
    SpriteRenderer& r = AddSquare("square", {1, 1, 0}, Red, 2);
    EXPECT_EQ(r.Size(), (Vector2{2, 2}));
    // A size set here takes the place of the sprite's own until ResetSize.
    r.SetSize({3, 1});
    EXPECT_EQ(r.Size(), (Vector2{3, 1}));
    r.GetGameObject().SetLocalEulerAngles({0, 0, 90});
    r.GetGameObject().SetLocalScale({2, 1, 1});
    // Local 3 × 1 scaled to 6 × 1, turned upright, centred on (1, 1).
    const Rect bounds = r.Bounds();
    EXPECT_NEAR(bounds.x, 0.5f, 1e-4f);
    // The rectangle starts at its lowest corner: 1 - 6 / 2 = -2, and along x 1 - 1 / 2 = 0.5.
    EXPECT_NEAR(bounds.y, -2.0f, 1e-4f);
    EXPECT_NEAR(bounds.width, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.height, 6.0f, 1e-4f);
    r.ResetSize();
    EXPECT_EQ(r.Size(), (Vector2{2, 2}));
    // Without a sprite there is nothing to take a size from, so it is zero and not the last one
    // known.
    r.SetSprite(nullptr);
    EXPECT_EQ(r.Size(), (Vector2{0, 0}));
}

TEST_F(SpriteRendererTest, ArtIsRasterisedOncePerPixelSize) {
    int rasterised = 0;
    SpriteRenderer& r = AddSquare("counted", {0, 0, 0}, Red, 2);
    r.SetSprite(Sprite::FromArt({"counted",
                                 [&](Canvas& c, float w, float h) {
                                     // Counts through a reference to the local variable, so it
                                     // sees the calls made by the renderer during Draw.
                                     ++rasterised;
                                     c.SetFillColor(Red);
                                     c.FillRect(0, 0, w, h);
                                 }},
                                {2, 2}));
    for (int i = 0; i < 5; ++i) {
        Draw();
    }
    EXPECT_EQ(rasterised, 1);
    // A scale that animates in small steps reuses a few rasters, not one per frame.
    for (int i = 0; i <= 20; ++i) {
        // Runs from 1.00 to 1.20, so the square's 40 pixels grow to 48 across and shrink to about
        // 33 down. The limit of 4 below includes the raster made by the first five frames.
        const float s = 1.0f + 0.01f * static_cast<float>(i);
        r.GetGameObject().SetLocalScale({s, 1.0f / s, 1});
        Draw();
    }
    EXPECT_LE(rasterised, 4);
    ExpectColor(PixelAt({0, 0}), Red);
}

TEST_F(SpriteRendererTest, ClipBandShowsOnlyTheBandBetweenItsFractions) {
    SpriteRenderer& r = AddSquare("reflection", {0, 0, 0}, Red, 4); // world y from -2 to 2
    Material material;
    material.SetShader(ClipBandShader(BandAxis::Y, "_Bottom", "_Top"));
    r.SetMaterial(material);
    // The ids come from the same names that were given to the shader; through them the values set
    // below reach it.
    const int top = Material::PropertyToId("_Top");
    const int bottom = Material::PropertyToId("_Bottom");

    Draw(); // without values: the whole sprite
    ExpectColor(PixelAt({0, -1.9f}), Red);
    ExpectColor(PixelAt({0, 1.9f}), Red);

    r.GetMaterial().SetFloat(bottom, 0.25f); // from y = -1
    r.GetMaterial().SetFloat(top, 0.75f);    // to y = 1
    Draw();
    ExpectColor(PixelAt({0, -1.2f}), Black);
    // Close to the right edge, to show that a band along y leaves the full width visible.
    ExpectColor(PixelAt({1.9f, -0.8f}), Red);
    ExpectColor(PixelAt({-1.9f, 0.8f}), Red);
    ExpectColor(PixelAt({0, 1.2f}), Black);

    // The bottom at 0.8 now lies above the top at 0.75, which must show nothing and not the part
    // between them.
    r.GetMaterial().SetFloat(bottom, 0.8f); // an empty band
    Draw();
    ExpectColor(PixelAt({0, 0}), Black);
}

TEST_F(SpriteRendererTest, ClipBandAlongXCutsHorizontally) {
    SpriteRenderer& r = AddSquare("tube", {0, 0, 0}, Red, 4);
    Material material;
    material.SetShader(ClipBandShader(BandAxis::X, "_Bottom", "_Top"));
    // With no bottom set, the band starts at the left edge and ends halfway, at x = 0. Both points
    // read below have y = 1.5, where a band along y would have left black on either side.
    material.SetFloat(Material::PropertyToId("_Top"), 0.5f);
    r.SetMaterial(material);
    Draw();
    ExpectColor(PixelAt({-1.5f, 1.5f}), Red);
    ExpectColor(PixelAt({1.5f, 1.5f}), Black);
}

TEST_F(SpriteRendererTest, SpriteFromAnImageUsesPixelsPerUnit) {
    std::shared_ptr<const Image> image = canvas->CreateImage(40, 20, [](Canvas& c) {
        c.SetFillColor(Red);
        c.FillRect(0, 0, 40, 20);
    });
    SpriteRenderer& r = AddSquare("picture", {0, 0, 0}, Red, 1);
    // 40 × 20 pixels at 10 per unit make 4 × 2 units. The pivot (0, 0) is the lower left corner,
    // so the picture covers world x 0 to 4 and y 0 to 2.
    r.SetSprite(Sprite::FromImage(image, 10, {0, 0}));
    EXPECT_EQ(r.Size(), (Vector2{4, 2}));
    Draw();
    ExpectColor(PixelAt({3.9f, 1.9f}), Red);
    ExpectColor(PixelAt({4.1f, 1.0f}), Black);
    ExpectColor(PixelAt({-0.1f, 1.0f}), Black);
}

// Sensor noise moves a resting bubble by a fraction of a pixel; that must not be drawn again,
// clipped to its band or not, while a move of a whole pixel is.
TEST_F(SpriteRendererTest, AFractionOfAPixelsMoveIsNotDrawnAgainAWholePixelIs) {
    for (const bool banded : {false, true}) {
        SCOPED_TRACE(banded ? "clipped to a band" : "plain");
        // The centre falls on canvas pixel (106, 196) and the edges on whole pixels too, so small
        // steps either way stay well clear of the halfway point between pixels.
        SpriteRenderer& r = AddSquare(banded ? "banded" : "plain", {0.3f, 0.2f, 0}, Red, 2);
        if (banded) {
            Material material;
            material.SetShader(ClipBandShader(BandAxis::Y, "_Bottom", "_Top"));
            material.SetFloat(Material::PropertyToId("_Top"), 0.6f);
            r.SetMaterial(material);
        }
        GameObject& object = r.GetGameObject();
        Draw();
        Draw();
        ASSERT_TRUE(renderer.FrameDamage().empty());
        // The steps add up to offsets of 0.004, -0.003 and 0.006, so the square is never more than
        // 0.12 pixels from where it was drawn.
        for (const float step : {0.004f, -0.007f, 0.009f}) { // 20 pixels a unit: under a quarter pixel
            object.SetLocalPosition(object.LocalPosition() + Vector3{step, -step, 0});
            Draw();
            EXPECT_TRUE(renderer.FrameDamage().empty()) << "after a step of " << step;
        }
        object.SetLocalPosition(object.LocalPosition() + Vector3{0.05f, 0, 0}); // one pixel
        Draw();
        EXPECT_FALSE(renderer.FrameDamage().empty());
        object.Destroy();
        // Draws the square's removal, so that the next round starts from a canvas without it.
        Draw();
    }
}

} // namespace
} // namespace Platform
