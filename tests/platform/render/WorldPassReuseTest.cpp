/*
 * Checks when the renderer may keep the world's last drawing and when it must draw again. The
 * fixture builds a small scene of a parent with a square, a second sprite overlapping it and a
 * label, and the square's shader counts its own runs. One test sets values to what they already
 * are and expects neither a run nor any damage. The other makes real changes one after another and
 * compares each result with a frame drawn whole.
 */
#include "platform/render/Material.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteDraw.h"
#include "platform/render/TextRenderer.h"

#include <functional>

namespace Platform {
namespace {

// A frame in which nothing the world draws from changed keeps the world's last drawing rather
// than drawing it again; any change of a transform, of the hierarchy, of a drawable's state or
// of the camera draws afresh.
class WorldPassReuseTest : public Testing::RenderFixture {
protected:
    WorldPassReuseTest() {
        engine.Build([&] {
            parent = &engine.CreateObject("parent");
            GameObject& object = parent->AddChild("square");
            square = &object.AddComponent<SpriteRenderer>();
            square->SetSprite(Sprite::FromArt(SolidArt("red", Color::Hex(0xFF0000)), {2, 2}));
            // Drawn at the opacity of a material property, counting its draws.
            square->GetMaterial().SetShader([this](const SpriteDraw& draw, const Material& material) {
                // The shader runs when the square is drawn, so this number stands still while the
                // last drawing is kept.
                ++shaded;
                // The draw arrives as const, so its alpha is changed on a copy.
                SpriteDraw faded = draw;
                faded.alpha = material.GetFloat(kOpacity, 1);
                faded.DrawImage();
            });
            square->GetMaterial().SetFloat(kOpacity, 1);
            GameObject& over = engine.CreateObject("over");
            // Covers world 0 to 2 on both axes and so overlaps the square, which reaches from -1
            // to 1; the sorting order below puts it on top.
            over.SetLocalPosition({1, 1, 0});
            cover = &over.AddComponent<SpriteRenderer>();
            cover->SetSprite(Sprite::FromArt(SolidArt("blue", Color::Hex(0x0000FF)), {2, 2}));
            cover->SetSortingOrder(1);
            GameObject& text = engine.CreateObject("label");
            text.SetLocalPosition({0, -5, 0});
            label = &text.AddComponent<TextRenderer>();
            label->SetText("12.3");
            label->SetFontSize(2);
            label->SetColor(Color::Hex(0xFFFFFF));
        });
    }

    // Shared by the shader, which reads the property, and the tests, which write it, so both use
    // the same id.
    static inline const int kOpacity = Material::PropertyToId("_Opacity");
    GameObject* parent = nullptr;
    SpriteRenderer* square = nullptr;
    SpriteRenderer* cover = nullptr;
    TextRenderer* label = nullptr;
    int shaded = 0;
};

TEST_F(WorldPassReuseTest, AFrameWithoutAChangeKeepsTheWorldsLastDrawing) {
    Draw();
    Draw();
    // Read after two frames, when the scene has settled, so the first drawing does not count
    // against the test.
    const int before = shaded;
    // The same again changes nothing.
    square->SetColor(square->GetColor());
    square->GetMaterial().SetFloat(kOpacity, 1);
    parent->SetLocalPosition(parent->LocalPosition());
    Draw();
    Draw();
    EXPECT_EQ(shaded, before) << "the square is not drawn again";
    EXPECT_TRUE(renderer.FrameDamage().empty());
}

TEST_F(WorldPassReuseTest, EveryChangeTheWorldDrawsFromDrawsAfresh) {
    // The changes are not undone, so each one starts from the scene the earlier ones left, and
    // their order matters. The opacity changes while the shader that reads it is still set, and
    // cover is reordered before it is hidden.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"sprite colour", [&] { square->SetColor(Color::Hex(0x80FF80)); }},
        {"sprite",
         [&] {
             square->SetSprite(Sprite::FromArt(SolidArt("green", Color::Hex(0x00FF00)), {2, 2}));
         }},
        {"size",
         [&] {
             square->SetSize({3, 1});
         }},
        {"material property", [&] { square->GetMaterial().SetFloat(kOpacity, 0.5f); }},
        {"material shader", [&] { square->GetMaterial().SetShader(nullptr); }},
        {"parent's place",
         [&] {
             // Moves only the parent: the square's own local transform stays the same, so the
             // change has to be noticed through the hierarchy.
             parent->SetLocalPosition({-3, 2, 0});
         }},
        {"own scale",
         [&] {
             square->GetGameObject().SetLocalScale({1.5f, 1.5f, 1});
         }},
        {"sorting order", [&] { cover->SetSortingOrder(-1); }},
        {"text", [&] { label->SetText("45.6"); }},
        {"text colour", [&] { label->SetColor(Color::Hex(0xFFFF00)); }},
        {"font size", [&] { label->SetFontSize(3); }},
        {"object hidden", [&] { cover->GetGameObject().SetActive(false); }},
        {"camera", [&] { camera->SetOrthographicSize(8); }},
        {"background", [&] { camera->SetBackgroundColor(Color::Hex(0x204060)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Two draws settle the scene. The first also returns the renderer to this canvas after
        // ShowsAFreshFrame drew on another, so the damage read below comes from the change alone.
        Draw();
        Draw();
        change();
        Draw();
        EXPECT_FALSE(renderer.FrameDamage().empty());
        // With the default tolerance of zero, a partial redraw must match the whole one exactly in
        // each pixel. Leftovers of the old drawing would show up here even though damage was
        // reported.
        EXPECT_TRUE(Testing::ShowsAFreshFrame(renderer, *canvas));
    }
}

} // namespace
} // namespace Platform
