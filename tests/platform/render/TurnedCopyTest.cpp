/*
 * Checks the turned copies of sprite art that the renderer keeps so that it need not turn the art
 * afresh. The first test works on matrices alone: rounding one may shift an image's corners only
 * slightly, and the copy's extent must hold the result. The others draw a checker sprite at
 * changing angles and compare FrameDamage with the art cache's counts, first for small wobbles and
 * then for enough angles to strain its byte budget.
 */
#include "platform/render/TurnedCopy.h"

#include "platform/render/CheckerPixels.h"
#include "platform/render/RenderFixture.h"

#include <cmath>

namespace Platform {
namespace {

using Testing::RenderFixture;

TEST(TurnedCopyQuantized, NoCornerMovesByMoreThanAQuarterPixel) {
    struct Case {
        const char* name;
        Affine m;
        int width, height;
    };
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    const Case cases[] = {
        {"turned", {c, s, -s, c, 0, 0}, 171, 144},
        {"squashed", {1.13f, 0.021f, 0.021f, 0.887f, 0, 0}, 80, 80},
        {"mirrored and scaled", {-0.77f, 0.0f, 0.0f, 1.31f, 0, 0}, 309, 97},
        {"tiny", {0.5f, 0.1f, -0.1f, 0.5f, 0, 0}, 3, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Affine q = TurnedCopy::Quantized(k.m, k.width, k.height);
        // Half sizes, because the image is turned about its centre. The cast comes before the
        // division, so a width of 171 gives 85.5 and not 85.
        const float w = static_cast<float>(k.width) / 2, h = static_cast<float>(k.height) / 2;
        // Two corners are enough here: with no offset in the matrix, the opposite corners are
        // their mirror images and move just as far.
        for (const Vector2 corner : {Vector2{w, h}, Vector2{w, -h}}) {
            const Vector2 exact = Affine{k.m.a, k.m.b, k.m.c, k.m.d, 0, 0}.Apply(corner);
            const Vector2 quantized = q.Apply(corner);
            // A quarter pixel plus a little room for float rounding.
            EXPECT_LE(std::abs(exact.x - quantized.x), 0.2501f);
            EXPECT_LE(std::abs(exact.y - quantized.y), 0.2501f);
        }
        // The copy holds every pixel the turned image reaches.
        const PixelRect extent = TurnedCopy::Extent(q, k.width, k.height);
        for (const Vector2 corner : {Vector2{w, h}, Vector2{w, -h}, Vector2{-w, h}, Vector2{-w, -h}}) {
            const Vector2 p = q.Apply(corner);
            // The extent must leave a border of at least one pixel beyond the turned corners on
            // each side.
            EXPECT_GE(p.x, static_cast<float>(extent.x + 1));
            EXPECT_LE(p.x, static_cast<float>(extent.Right() - 1));
            EXPECT_GE(p.y, static_cast<float>(extent.y + 1));
            EXPECT_LE(p.y, static_cast<float>(extent.Bottom() - 1));
        }
    }
}

class TurnedCopyTest : public RenderFixture {
protected:
    // A checker sprite of 41 × 31 pixels turned by degrees.
    SpriteRenderer& AddTurned(float degrees) {
        // Lies 0.26 and 0.62 pixels off the whole pixel grid. The sprite set next is 2.05 × 20 =
        // 41 by 1.55 × 20 = 31 pixels.
        SpriteRenderer& r = AddSquare("checker", {0.013f, 0.031f, 0}, Color{1, 1, 1, 1});
        r.SetSprite(Sprite::FromArt({"checker", Testing::Checker}, {2.05f, 1.55f}));
        r.GetGameObject().SetLocalEulerAngles({0, 0, degrees});
        return r;
    }
};

TEST_F(TurnedCopyTest, AWobbleRedrawsNothingAndATurnBackFindsItsCopy) {
    SpriteRenderer& r = AddTurned(30);
    Draw();
    const int copies = renderer.Art().CopyCount();
    EXPECT_EQ(copies, 1);
    struct Step {
        const char* name;
        float degrees;
        Vector3 move; // world units: 20 pixels each
        bool redrawn;
        int copies; // made so far
    };
    // The corners lie about 25.7 pixels from the centre, so 0.3 degrees moves them by some 0.13
    // pixels and 2 degrees by about 0.9. Only the latter needs a new copy. Angles and moves count
    // from the starting pose, but each row is compared with the frame of the row before.
    const Step steps[] = {
        {"turned by a tenth of a degree", 30.1f, {}, false, 1},
        {"and by three tenths the other way", 29.7f, {}, false, 1},
        {"and moved by two fifths of a pixel", 29.7f, {0.02f, 0, 0}, false, 1},
        {"moved by a pixel", 30.1f, {0.05f, 0, 0}, true, 1},
        {"turned by two degrees", 32, {0.05f, 0, 0}, true, 2},
        {"turned back", 30, {0.05f, 0, 0}, true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        r.GetGameObject().SetLocalEulerAngles({0, 0, s.degrees});
        r.GetGameObject().SetLocalPosition(Vector3{0.013f, 0.031f, 0} + s.move);
        Draw();
        EXPECT_EQ(!renderer.FrameDamage().empty(), s.redrawn);
        EXPECT_EQ(renderer.Art().CopyCount(), s.copies);
    }
}

TEST_F(TurnedCopyTest, TurningThroughManyCopiesStaysInItsBudgetAndKeepsTheArt) {
    SpriteRenderer& r = AddTurned(0);
    // Nine times as large: each copy holds some 290 × 290 pixels, a third of a MiB.
    r.GetGameObject().SetLocalScale({9, 9, 1});
    Draw();
    // Taken after the unturned sprite has been drawn. An equal count at the end means that 199
    // further angles neither added art nor pushed any out.
    const int art = renderer.Art().Count();
    for (int degrees = 1; degrees < 200; ++degrees) {
        r.GetGameObject().SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
        Draw();
    }
    EXPECT_LE(renderer.Art().CopyBytes(), ArtCache::CopyByteBudget);
    // Keeps the budget check above from passing merely because hardly any copies were made.
    EXPECT_GT(renderer.Art().CopyCount(), 10);
    EXPECT_EQ(renderer.Art().Count(), art);
}

} // namespace
} // namespace Platform
