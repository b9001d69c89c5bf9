/*
 * Renders a small interface to an offscreen Cairo canvas and checks when its painting is repeated
 * and when the last one is kept. The constructor builds a panel with a clipped, half transparent
 * inner part and a separate label, and runs one tick to lay them out. Two counters, one in the
 * icon's artwork and one in Swatch, show whether graphics were really painted. Where something
 * changed, the pixels are compared with a freshly painted frame instead, since a stale drawing
 * shows up there.
 */
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace Platform;
using namespace Platform::UI;

namespace {

// A graphic that keeps nothing of what it drew from, so it cannot tell whether it would draw
// the same.
class Swatch final : public Graphic {
public:
    int draws = 0;
    void OnDraw(Canvas& canvas, const Rect& area) override {
        ++draws;
        canvas.SetFillColor(DrawnColor());
        canvas.FillRect(area.x, area.y, area.width, area.height);
    }
};

// A frame in which nothing an interface canvas draws from changed keeps the canvas's last
// drawing rather than painting it again; any change of a graphic, a group, a mask, the order
// of objects or their rectangles paints it afresh.
class InterfaceReuseTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 300;

    InterfaceReuseTest()
        : renderer(engine.AddModule<Renderer>(engine)), canvas(CairoCanvas::CreateOffscreen(kWidth, kHeight)) {
        // The engine's screen has the size of the offscreen canvas, and the scale mode below keeps
        // interface units equal to pixels, so the positions given here are pixel positions.
        engine.GetScreen().width = kWidth;
        engine.GetScreen().height = kHeight;
        engine.AddModule<EventSystem>(engine);
        renderer.SetCanvas(canvas.get());
        engine.Build([&] {
            InterfaceCanvas& ui = DefaultControls::CreateCanvas(engine);
            ui.Scaling = InterfaceCanvas::ScaleMode::ConstantPixelSize;
            GameObject& root = ui.GetGameObject();
            panel = &AddImage(root, "panel", {10, 10}, {180, 200});
            panel->SetColor(Color::Hex(0x336699));
            panel->CornerRadius = 12;
            group = &panel->GetGameObject().AddComponent<CanvasGroup>();
            // The icon and the other square hang below this object, not directly below the panel.
            // That puts two groups above them, which the cases about ignoring parents and
            // disabling a group rely on.
            GameObject& inner = panel->GetGameObject().AddChild("inner");
            // Gives the mask on this object the panel's own rectangle, 180 by 200.
            RectTransform::Of(inner).Stretch();
            innerGroup = &inner.AddComponent<CanvasGroup>();
            innerGroup->Alpha = 0.5f;
            mask = &inner.AddComponent<RectMask>();
            icon = &AddImage(inner, "icon", {20, 20}, {40, 40});
            icon->SetColor(Color::Hex(0xFFCC00));
            icon->Draw = Disc();
            over = &AddImage(inner, "over", {150, 150}, {60, 60}); // half outside the panel's mask
            over->SetColor(Color::Hex(0xCC3333));
            GameObject& text = root.AddChild("label");
            RectTransform::Of(text).Place({0, 1}, {180, 60}, {10, -220});
            label = &text.AddComponent<Text>();
            label->SetText("12.3");
            label->FontSize = 24;
            label->SetColor(Color::Hex(0xFFFFFF));
        });
        // Lays the interface out once, as Draw on its own runs no tick.
        engine.Tick(1.0f / 60.0f);
    }

    // Takes a position measured down from the parent's top left corner and turns its y round,
    // because offsets in the interface go upwards: {10, 10} is placed at {10, -10}. Both callers
    // use it inside Engine::Build.
    static UI::Image& AddImage(GameObject& parent, const char* name, Vector2 topLeft, Vector2 size) {
        GameObject& object = parent.AddChild(name);
        RectTransform::Of(object).Place({0, 1}, size, {topLeft.x, -topLeft.y});
        return object.AddComponent<UI::Image>();
    }

    // Artwork that counts its draws.
    UI::Image::Artwork Disc() {
        // Every artwork made here adds to the same counter of the fixture, so replacing the icon's
        // artwork by another one does not restart the count.
        return [this](Canvas& c, const Rect& area, const Color& color) {
            ++artworkDraws;
            c.SetFillColor(color);
            c.BeginPath();
            c.Ellipse(area.Center().x, area.Center().y, area.width * 0.5f, area.height * 0.5f);
            c.Fill();
        };
    }

    // Draws a frame without a tick, so a change that needs a new layout has to go through
    // Engine::Tick first.
    void Draw() { renderer.DrawFrame(*canvas); }

    // Antialiased edges may differ this much: Cairo covers them a little differently where a
    // clip path also holds the rectangle redrawn (as the partial-redraw scenario allows).
    static constexpr float kEdgeTolerance = 12.0f / 255.0f;

    // Has to be declared before the renderer, which the constructor adds to this engine: members
    // are initialised in the order of their declaration.
    Engine engine;
    Renderer& renderer;
    std::unique_ptr<CairoCanvas> canvas;
    // Owns the picture of the sprite case. The graphic is given only a bare pointer, so the
    // picture has to live as long as it may be drawn.
    std::unique_ptr<Platform::Image> picture;
    UI::Image* panel = nullptr;
    UI::Image* icon = nullptr;
    UI::Image* over = nullptr;
    Text* label = nullptr;
    CanvasGroup* group = nullptr;
    CanvasGroup* innerGroup = nullptr;
    RectMask* mask = nullptr;
    int artworkDraws = 0;
};

TEST_F(InterfaceReuseTest, AFrameWithoutAChangeKeepsTheCanvasesLastDrawing) {
    // Two draws before counting, so that the count starts from a drawing that has settled and can
    // be kept.
    Draw();
    Draw();
    const int before = artworkDraws;
    // The same again changes nothing.
    panel->SetColor(panel->GetColor());
    label->SetText(label->GetText());
    label->FontSize = 24;
    group->Alpha = 1;
    Draw();
    Draw();
    EXPECT_EQ(artworkDraws, before) << "the icon is not painted again";
    // Beyond the icon not being painted, no part of the canvas was marked for redrawing in the
    // last frame.
    EXPECT_TRUE(renderer.FrameDamage().empty());
}

TEST_F(InterfaceReuseTest, EveryChangeTheCanvasDrawsFromPaintsAfresh) {
    // The cases run in this order on one and the same interface, and nothing is put back between
    // them. Each therefore starts from what the earlier ones left, and a case that destroys an
    // object has to come after the last one that uses it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { panel->SetColor(Color::Hex(0x669933)); }},
        {"tint",
         [&] {
             panel->SetTint(Color{0.5f, 0.5f, 0.5f, 1});
         }},
        {"focus ring", [&] { icon->SetFocusRing(true); }},
        {"fade", [&] { over->CrossFadeAlpha(0.25f, 0); }},
        {"fade to nothing and back",
         [&] {
             over->CrossFadeAlpha(0, 0);
             // The canvas is drawn while the square is invisible, so its return has to be noticed
             // against a drawing that lacks it.
             Draw();
             over->CrossFadeAlpha(1, 0);
         }},
        {"artwork", [&] { icon->Draw = Disc(); }},
        {"artwork taken away", [&] { icon->Draw = nullptr; }},
        {"sprite",
         [&] {
             // The picture is painted once, here; afterwards the graphic only copies it.
             picture = canvas->CreateImage(8, 8, [](Canvas& c) {
                 c.SetFillColor(Color::Hex(0x00FF00));
                 c.FillRect(0, 0, 8, 8);
             });
             over->Sprite = picture.get();
         }},
        {"corner radius", [&] { panel->CornerRadius = 40; }},
        {"outline",
         [&] {
             panel->OutlineColor = Color::Hex(0xFFFFFF);
             panel->OutlineWidth = 3;
         }},
        {"text", [&] { label->SetText("45.6"); }},
        {"text colour", [&] { label->SetColor(Color::Hex(0xFFFF00)); }},
        {"font size", [&] { label->FontSize = 30; }},
        {"weight", [&] { label->Weight = FontWeight::Bold; }},
        {"alignment", [&] { label->HorizontalAlign = HorizontalAlignment::Right; }},
        {"scroll", [&] { label->ScrollX = 20; }},
        {"group's opacity", [&] { group->Alpha = 0.3f; }},
        {"group ignoring its parents",
         [&] {
             // Sets up a parent's opacity worth ignoring and draws it. Below it the inner group's
             // 0.5 comes to 0.15; once that group ignores its parents, its own 0.5 counts alone.
             group->Alpha = 0.3f;
             Draw();
             innerGroup->IgnoreParentGroups = true;
         }},
        {"group disabled", [&] { innerGroup->SetEnabled(false); }},
        // Destroyed after the frame's drawing, before the next one's: the last to use the group.
        {"disabled group destroyed", [&] { engine.RunAtEndOfFrame([&] { innerGroup->Destroy(); }); }},
        {"mask disabled", [&] { mask->SetEnabled(false); }},
        {"graphic disabled", [&] { icon->SetEnabled(false); }},
        {"sibling order", [&] { over->GetGameObject().SetSiblingIndex(0); }},
        {"object hidden", [&] { icon->GetGameObject().SetActive(false); }},
        {"rectangle",
         [&] {
             RectTransform::Of(icon->GetGameObject()).SetSizeDelta({80, 30});
         }},
        {"object moved",
         [&] {
             label->GetGameObject().SetLocalPosition({100, 40, 0});
         }},
        {"object added",
         [&] {
             // The new object joins the panel while the canvas already holds a drawing without it,
             // so it is the change in the tree that has to be noticed.
             engine.Build([&] {
                 UI::Image& added = AddImage(panel->GetGameObject(), "added", {100, 20}, {30, 30});
                 added.SetColor(Color::Hex(0x00FFFF));
             });
         }},
        {"drawing lost (a theme's change)",
         [&] {
             // What the artwork draws from changed outside; the theme's change says so.
             icon->Draw = [](Canvas& c, const Rect& area, const Color&) {
                 c.SetFillColor(Color::Hex(0x0000FF));
                 c.FillRect(area.x, area.y, area.width, area.height);
             };
             Draw();
             // Paints over the canvas directly, behind the renderer's back. None of the objects
             // has changed by this; DamageAll is what tells the renderer that the pixels can't be
             // relied on, and any area left unpainted would stay magenta.
             canvas->SetFillColor(Color::Hex(0xFF00FF));
             canvas->FillRect(0, 0, kWidth, kHeight);
             renderer.DamageAll();
         }},
        {"graphic destroyed", [&] { icon->Destroy(); }}, // the last to use the icon
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Two draws let the canvas settle on a drawing it could keep, which is the state in which
        // a missed change would go unseen.
        Draw();
        Draw();
        change();
        engine.Tick(1.0f / 60.0f); // lays the interface out, draws, and ends the frame
        // Two more draws after the tick, so the comparison also covers a frame that may reuse the
        // new drawing, not just the one that painted it.
        Draw();
        Draw();
        EXPECT_TRUE(Platform::Testing::ShowsAFreshFrame(renderer, *canvas, kEdgeTolerance));
    }
}

TEST_F(InterfaceReuseTest, AGraphicThatCannotTellIsPaintedInEveryFrame) {
    Swatch* swatch = nullptr;
    engine.Build([&] {
        GameObject& object = label->GetGameObject().AddChild("swatch");
        // A child of the label, away from the panel and the icon: the only thing they share is the
        // interface canvas.
        RectTransform::Of(object).Place({0, 1}, {20, 20});
        swatch = &object.AddComponent<Swatch>();
        swatch->SetColor(Color::Hex(0x00FF00));
    });
    Draw();
    Draw();
    // Counted after two draws, when a canvas without the swatch would have stopped painting. One
    // more draw with nothing changed then adds exactly one to each counter.
    const int before = swatch->draws;
    const int artworkBefore = artworkDraws;
    Draw();
    EXPECT_EQ(swatch->draws, before + 1);
    EXPECT_EQ(artworkDraws, artworkBefore + 1) << "its whole canvas is painted";
}

} // namespace
