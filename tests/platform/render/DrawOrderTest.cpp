/*
 * Draws frames of small scenes and checks which renderers are drawn and in what order. Objects are
 * added through the fixture or the engine, the fixture's helper draws a frame and returns the
 * names in drawing order, and the tests compare these with a list; two tests read pixels as well.
 * The sorting layers are set once in the constructor, before a test adds its objects. State
 * carries over between frames of one test, so the order of its steps matters.
 */
#include "platform/core/LogCapture.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextRenderer.h"

#include <functional>
#include <vector>

namespace Platform {
namespace {

using Testing::RenderFixture;

class DrawOrderTest : public RenderFixture {
protected:
    // Runs from the layer drawn first to the one drawn last; the expected orders below rest on it.
    DrawOrderTest() { renderer.Layers().Set({"Back", "Default", "Front"}); }

    // Each call draws a frame of its own before it reads the list, so two calls in a row test two
    // frames.
    std::vector<std::string> DrawnNames() {
        Draw();
        std::vector<std::string> names;
        for (const Drawable* d : renderer.World().LastDrawn()) {
            names.push_back(d->GetGameObject().Name());
        }
        return names;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderInLayerThenSceneOrder) {
    struct Item {
        const char* name;
        const char* layer;
        int order;
    };
    // Added out of order, so that the order of adding alone cannot pass. "front--3" has the lowest
    // order, yet follows "default-5", because the layer is compared first. "default-1a" and
    // "default-1b" tie on both and keep their scene order.
    const Item items[] = {
        {"front-0", "Front", 0},      {"default-5", "Default", 5},  {"back-9", "Back", 9},
        {"default-1a", "Default", 1}, {"default-1b", "Default", 1}, {"front--3", "Front", -3},
    };
    for (const Item& item : items) {
        SpriteRenderer& r = AddSquare(item.name, {}, Color::Hex(0xFFFFFF));
        r.SetSortingLayerName(item.layer);
        r.SetSortingOrder(item.order);
    }
    EXPECT_EQ(DrawnNames(),
              (std::vector<std::string>{"back-9", "default-1a", "default-1b", "default-5", "front--3", "front-0"}));
}

TEST_F(DrawOrderTest, SceneOrderIsHierarchyOrderAndFollowsSiblingChanges) {
    engine.Build([&] {
        GameObject& parent = engine.CreateObject("parent");
        parent.AddComponent<TextRenderer>().SetText("p");
        GameObject& first = parent.AddChild("first");
        first.AddComponent<SpriteRenderer>();
        first.AddChild("grandchild").AddComponent<SpriteRenderer>();
        parent.AddChild("second").AddComponent<TextRenderer>().SetText("s");
        engine.CreateObject("root2").AddComponent<SpriteRenderer>();
    });
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"parent", "first", "grandchild", "second", "root2"}));

    // Moving an object takes its children along: "grandchild" still follows "first", and all of
    // "parent" now comes after "root2".
    engine.Find("second")->SetSiblingIndex(0);
    engine.Find("root2")->SetSiblingIndex(0);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"root2", "parent", "second", "first", "grandchild"}));
}

TEST_F(DrawOrderTest, SkipsInactiveAndDisabledRenderers) {
    AddSquare("shown", {}, Color::Hex(0xFFFFFF));
    AddSquare("disabled", {}, Color::Hex(0xFFFFFF)).SetEnabled(false);
    AddSquare("inactive", {}, Color::Hex(0xFFFFFF)).GetGameObject().SetActive(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

// The drawables are looked for again only when the hierarchy changed: each step changes it
// after a frame was drawn, and the next frame follows.
TEST_F(DrawOrderTest, EachChangeOfTheHierarchyReachesTheNextFrame) {
    for (const char* name : {"a", "b", "c"}) {
        AddSquare(name, {}, Color::Hex(0xFFFFFF));
    }
    // Looks the object up at each use and dereferences the result, so a step may only name an
    // object that still exists.
    const auto object = [&](const char* name) -> GameObject& { return *engine.Find(name); };
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> drawn;
    } steps[] = {
        {"one disabled", [&] { object("b").GetComponent<SpriteRenderer>()->SetEnabled(false); }, {"a", "c"}},
        {"one enabled again", [&] { object("b").GetComponent<SpriteRenderer>()->SetEnabled(true); }, {"a", "b", "c"}},
        {"one deactivated", [&] { object("c").SetActive(false); }, {"a", "b"}},
        {"one added", [&] { AddSquare("d", {}, Color::Hex(0xFFFFFF)); }, {"a", "b", "d"}},
        {"one put under another", [&] { object("a").SetParent(&object("d")); }, {"b", "d", "a"}},
        {"one destroyed",
         [&] {
             object("b").Destroy();
             engine.Tick(0);
         },
         {"d", "a"}},
        {"the camera disabled", [&] { camera->SetEnabled(false); }, {}},
    };
    // Draws the first frame, so that even the first step changes a hierarchy already drawn.
    DrawnNames();
    // The steps build on each other: "c", deactivated in the third, is missing from every later
    // list.
    for (const auto& [change, apply, drawn] : steps) {
        SCOPED_TRACE(change);
        apply();
        EXPECT_EQ(DrawnNames(), drawn);
    }
}

TEST_F(DrawOrderTest, UnknownLayerDrawsWithDefaultAndIsReportedOnce) {
    LogCapture log;
    AddSquare("front", {}, Color::Hex(0xFFFFFF)).SetSortingLayerName("Front");
    AddSquare("typo", {}, Color::Hex(0xFFFFFF)).SetSortingLayerName("Frnot");
    AddSquare("back", {}, Color::Hex(0xFFFFFF)).SetSortingLayerName("Back");
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "typo", "front"}));
    // A second frame meets the unknown name again, yet the count stays at one.
    DrawnNames();
    EXPECT_EQ(log.Count("Unknown sorting layer \"Frnot\"; drawn with Default"), 1);
}

TEST_F(DrawOrderTest, LaterLayersCoverEarlierOnesOnScreen) {
    AddSquare("red", {0, 0, 0}, Color::Hex(0xFF0000), 2).SetSortingLayerName("Front");
    // Blue has the higher order and was added later; only its layer puts it under red.
    AddSquare("blue", {0, 0, 0}, Color::Hex(0x0000FF), 2).SetSortingOrder(100);
    Draw();
    Testing::ExpectColor(PixelAt({0.2f, 0.2f}), Color::Hex(0xFF0000));
}

TEST_F(DrawOrderTest, NothingButTheBackgroundWithoutACamera) {
    AddSquare("red", {0, 0, 0}, Color::Hex(0xFF0000), 2);
    camera->SetEnabled(false);
    renderer.SetClearColor(Color::Hex(0x00FF00));
    Draw();
    EXPECT_TRUE(renderer.World().LastDrawn().empty());
    Testing::ExpectColor(canvas->ReadPixel(100, 200), Color::Hex(0x00FF00));
}

} // namespace
} // namespace Platform
