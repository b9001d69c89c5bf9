/*
 * Checks where rectangles end up on a 1080 × 1920 screen whose y runs up from the bottom edge. The
 * tests hang rectangles or layout components under the fixture's root, change sizes, anchors or
 * the screen, and compare the result with numbers worked out by hand. Plain rectangle changes are
 * read back at once, canvas changes after a Frame, and row and column layouts after a Frame or a
 * forced rebuild.
 */
#include "UiTestSupport.h"

#include "platform/ui/ContentColumn.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIBehaviour.h"

#include <functional>
#include <string_view>

using namespace Platform;
using namespace Platform::UI;
using UiTest::UiFixture;

namespace {

class SizeWatcher final : public UIBehaviour {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// Allows a thousandth of a pixel, as positions pass through float arithmetic. Each value has its
// own check, so a failure names the one that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public UiFixture {
protected:
    // The rectangle leaves the Build lambda through a pointer. Names need not differ: the column
    // test adds three children all called "child".
    RectTransform& Child(GameObject& parent, const char* name = "child") {
        RectTransform* rect = nullptr;
        engine.Build([&] { rect = &RectTransform::Of(parent.AddChild(name)); });
        return *rect;
    }
};

} // namespace

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangleOnScreen) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> setup;
        Rect screen;
    };
    const std::vector<Case> cases{
        {"default: 100 square at the centre", [](RectTransform&) {}, {490, 910, 100, 100}},
        {"top-left corner, offset right and down",
         [](RectTransform& r) {
             // The anchor is the screen's top-left corner, (0, 1920), and the rectangle's own
             // top-left corner is placed relative to it: x = 0 + 10, y = 1920 - 20 - 100 = 1800.
             r.Place({0, 1}, {200, 100}, {10, -20});
         },
         {10, 1800, 200, 100}},
        {"stretched with insets",
         [](RectTransform& r) {
             // The insets are left and bottom, then right and top: 1080 - 10 - 30 = 1040 wide,
             // 1920 - 20 - 40 = 1860 high.
             r.Stretch({0, 0}, {1, 1}, {10, 20}, {30, 40});
         },
         {10, 20, 1040, 1860}},
        {"left half",
         [](RectTransform& r) {
             r.Stretch({0, 0}, {0.5f, 1});
         },
         {0, 0, 540, 1920}},
        {"pivot at the right edge, anchored at the centre",
         [](RectTransform& r) {
             // With the pivot on the right edge, an anchored position of zero puts that edge at x
             // = 540, so a width of 100 starts at 440.
             r.SetPivot({1, 0.5f});
             r.SetAnchoredPosition({0, 0});
         },
         {440, 910, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Child(*root, c.name);
        c.setup(rect);
        ExpectRect(rect.ScreenRect(), c.screen);
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleAndHearOfSizeChanges) {
    RectTransform& panel = Child(*root, "panel");
    panel.SetSizeDelta({400, 400});
    RectTransform& corner = Child(panel.GetGameObject(), "corner");
    corner.Place({1, 1}, {50, 50}, {-10, -10});
    RectTransform& fill = Child(panel.GetGameObject(), "fill");
    fill.Stretch();
    SizeWatcher* fillWatcher = nullptr;
    SizeWatcher* cornerWatcher = nullptr;
    // The watchers join after the sizes are set, so their counts cover the one resize below and
    // not the setup.
    engine.Build([&] {
        fillWatcher = &fill.GetGameObject().AddComponent<SizeWatcher>();
        cornerWatcher = &corner.GetGameObject().AddComponent<SizeWatcher>();
    });

    panel.SetSizeDelta({600, 200});

    ExpectRect(corner.ScreenRect(), {540 + 300 - 60, 960 + 100 - 60, 50, 50});
    ExpectRect(fill.ScreenRect(), {240, 860, 600, 200});
    // No frame runs after the resize, so the notice must come without one. The corner moved but
    // kept its 50 × 50, and a move alone must not count as a size change.
    EXPECT_EQ(fillWatcher->changes, 1);
    EXPECT_EQ(cornerWatcher->changes, 0);
}

TEST_F(RectTransformTest, AMovedLocalPositionIsKeptAsTheAnchoredPosition) {
    RectTransform& panel = Child(*root, "panel");
    panel.SetSizeDelta({400, 400});
    RectTransform& card = Child(panel.GetGameObject(), "card");
    card.Place({0, 1}, {100, 100});

    // What a tween of the local position does.
    Vector3 local = card.GetGameObject().LocalPosition();
    local.x -= 100;
    card.GetGameObject().SetLocalPosition(local);
    EXPECT_EQ(card.AnchoredPosition(), (Vector2{-100, 0}));

    // Widening the panel moves its left edge from 340 to 140. The card must keep its offset from
    // that edge and end at 140 - 100 = 40, not stay at its old place on the screen.
    panel.SetSizeDelta({800, 400});
    EXPECT_EQ(card.AnchoredPosition(), (Vector2{-100, 0}));
    ExpectRect(card.ScreenRect(), {540 - 400 - 100, 960 + 200 - 100, 100, 100});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheStretchedAxis) {
    RectTransform& content = Child(*root, "content");
    // The pivot at the top holds the top edge in place, so the height set below grows downwards
    // and the bottom lands at 1920 - 1234 = 686.
    content.SetPivot({0.5f, 1});
    content.Stretch({0, 1}, {1, 1});
    content.SetSizeWithCurrentAnchors(Axis::Vertical, 1234);
    EXPECT_EQ(content.Size(), (Vector2{1080, 1234}));
    ExpectRect(content.ScreenRect(), {0, 1920 - 1234, 1080, 1234});
}

TEST_F(RectTransformTest, ColumnsAndRowsLineUpTheirActiveChildren) {
    RectTransform& box = Child(*root, "box");
    box.SetSizeDelta({500, 100});
    VerticalLayoutGroup* column = nullptr;
    engine.Build([&] { column = &box.GetGameObject().AddComponent<VerticalLayoutGroup>(); });
    column->Padding = {10, 20, 30, 40};
    column->Spacing = 5;
    column->FitContent = true;
    std::vector<RectTransform*> items;
    // The items have no width of their own; the column gives them 500 - 10 - 20 = 470. They are
    // stacked from the top in the order they are added.
    for (float height : {100.0f, 200.0f, 50.0f}) {
        items.push_back(&Child(box.GetGameObject()));
        items.back()->SetSizeDelta({0, height});
    }
    // An inactive child must take neither room nor a gap, or the fitted height would exceed the
    // sum below.
    Child(box.GetGameObject(), "hidden").GetGameObject().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(box);

    // This is 430, so the box, centred at 960, has its top at 1175. The second item starts 30 +
    // 100 + 5 = 135 below the top and the third 135 + 200 + 5 = 340 below.
    const float height = 30 + 100 + 5 + 200 + 5 + 50 + 40;
    EXPECT_FLOAT_EQ(box.Size().y, height);
    const float top = 960 + height / 2;
    ExpectRect(items[0]->ScreenRect(), {290 + 10, top - 30 - 100, 470, 100});
    ExpectRect(items[1]->ScreenRect(), {300, top - 135 - 200, 470, 200});
    ExpectRect(items[2]->ScreenRect(), {300, top - 340 - 50, 470, 50});
}

TEST_F(RectTransformTest, ARowCentresChildrenOfTheirOwnSizeAcross) {
    RectTransform& bar = Child(*root, "bar");
    bar.SetSizeDelta({600, 200});
    HorizontalLayoutGroup* row = nullptr;
    engine.Build([&] { row = &bar.GetGameObject().AddComponent<HorizontalLayoutGroup>(); });
    row->Spacing = 20;
    // Unstretched children keep their heights and are centred on y = 960. Along the row, a starts
    // at the bar's left edge, 540 - 300 = 240, and b at 240 + 100 + 20 = 360.
    row->StretchChildren = false;
    row->ChildAlignment = CrossAlignment::Center;
    RectTransform& a = Child(bar.GetGameObject(), "a");
    a.SetSizeDelta({100, 50});
    RectTransform& b = Child(bar.GetGameObject(), "b");
    b.SetSizeDelta({200, 150});

    Frame(); // the layout pass of the frame arranges them

    ExpectRect(a.ScreenRect(), {240, 960 - 25, 100, 50});
    ExpectRect(b.ScreenRect(), {360, 960 - 75, 200, 150});
}

TEST_F(RectTransformTest, ARowThatShrinksItsSpacingFitsItsChildrenAndNoMore) {
    RectTransform& bar = Child(*root, "bar");
    bar.SetSizeDelta({300, 100});
    HorizontalLayoutGroup* row = nullptr;
    engine.Build([&] { row = &bar.GetGameObject().AddComponent<HorizontalLayoutGroup>(); });
    row->Spacing = 100;
    row->ShrinkSpacing = true;
    row->StretchChildren = false;
    RectTransform& a = Child(bar.GetGameObject(), "a");
    a.SetSizeDelta({100, 100});
    RectTransform& b = Child(bar.GetGameObject(), "b");
    b.SetSizeDelta({150, 100});
    // The bar is centred at 540: b starts after a and the spacing, 50 when tight, 100 with room.
    for (const auto& [width, bAt] : {std::pair{300.0f, 390 + 100 + 50.0f}, std::pair{500.0f, 290 + 100 + 100.0f}}) {
        // At 300 the children's 250 leave 50 for the spacing, so b starts at 540. At 500 there is
        // 250 free, but the spacing stops at its set 100 and b starts at 490. Both widths run on
        // the same row, so a shrunk spacing must open up again.
        bar.SetSizeDelta({width, 100});
        Frame();
        EXPECT_FLOAT_EQ(b.ScreenRect().x, bAt) << width;
    }
}

TEST_F(RectTransformTest, ARowCanCentreItsChildrenAlongItself) {
    RectTransform& bar = Child(*root, "bar");
    HorizontalLayoutGroup* row = nullptr;
    engine.Build([&] { row = &bar.GetGameObject().AddComponent<HorizontalLayoutGroup>(); });
    row->Spacing = 100;
    row->ShrinkSpacing = true;
    row->StretchChildren = false;
    row->AlongAlignment = CrossAlignment::Center;
    RectTransform& a = Child(bar.GetGameObject(), "a");
    a.SetSizeDelta({100, 100});
    RectTransform& b = Child(bar.GetGameObject(), "b");
    b.SetSizeDelta({150, 100});
    // The bar is centred at 540; the children take 350 with their spacing, 250 when tight.
    for (const auto& [width, aAt] : {std::pair{500.0f, 290 + 75.0f}, std::pair{350.0f, 365.0f},
                                     std::pair{300.0f, 390.0f}, std::pair{200.0f, 440.0f}}) {
        // At 500 the free 150 is split evenly, giving 290 + 75 = 365. At 350 and 300 nothing is
        // left over, so a starts at the bar's left edge. At 200 even the tight 250 does not fit; a
        // still starts at the left edge, 440, and the excess runs out on the right instead of
        // being shared between both sides.
        bar.SetSizeDelta({width, 100});
        Frame();
        EXPECT_FLOAT_EQ(a.ScreenRect().x, aAt) << width;
    }
}

// The column follows its parent's width: the parent less the margins on a narrow one, centred at
// its widest on a wide one.
TEST_F(RectTransformTest, AContentColumnIsCentredAndNoWiderThanItsMostOrItsParentLessMargins) {
    RectTransform& parent = Child(*root, "parent");
    RectTransform& column = Child(parent.GetGameObject(), "column");
    column.Stretch({0, 0}, {1, 1}, {0, 10}, {0, 20});
    ContentColumn* fitter = nullptr;
    engine.Build([&] { fitter = &column.GetGameObject().AddComponent<ContentColumn>(); });
    struct Case {
        float parentWidth, maxWidth, margin;
        float width;
    };
    // The width is the smaller of MaxWidth and the parent less two margins: the two meet at 632 -
    // 32 = 600, and 400 - 32 gives 368. A parent of 20 would give -12, which must become 0.
    const std::vector<Case> cases{
        {1000, 600, 16, 600}, {632, 600, 16, 600}, {400, 600, 16, 368}, {300, 250, 16, 250},
        {20, 600, 16, 0},     {1000, 600, 0, 600}, {500, 600, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.parentWidth) + " max " + std::to_string(c.maxWidth));
        fitter->MaxWidth = c.maxWidth;
        fitter->Margin = c.margin;
        parent.SetSizeDelta({c.parentWidth, 300});
        fitter->Fit();
        Frame();
        // Fitting the width must leave the vertical insets alone: the parent's bottom is at 810,
        // so the column starts at 820 and is 300 - 10 - 20 = 270 high.
        ExpectRect(column.ScreenRect(), {540 - c.width / 2, 960 - 150 + 10, c.width, 270});
    }
}

TEST_F(RectTransformTest, TheCanvasScalesFromItsReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 takes the width's ratio to 1080, match 1 the height's ratio to 1920, and 0.5 their
    // geometric mean. For 1080 × 2400 the ratios are 1 and 1.25, giving about 1.118, where a plain
    // average would give 1.125.
    const std::vector<Case> cases{
        {540, 960, 0.0f, 0.5f},
        {1080, 2400, 0.0f, 1.0f},
        {1080, 2400, 1.0f, 1.25f},
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match));
        engine.GetScreen().width = c.width;
        engine.GetScreen().height = c.height;
        canvas->MatchWidthOrHeight = c.match;
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        const RectTransform& rect = canvas->GetRectTransform();
        // The canvas's size is in interface units, so the scale turns it back into pixels: 1080
        // units at 0.5 are 540 pixels.
        EXPECT_NEAR(rect.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
        ExpectRect(rect.ScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

// A constant physical size lays the interface out in density-independent pixels, whatever the
// screen's size; a screen of unknown density is taken as 160 dpi.
TEST_F(RectTransformTest, TheCanvasCanKeepAPhysicalSize) {
    struct Case {
        int width, height;
        float dpi;
        float scale;
    };
    // The scale is dpi / 160, so 420 gives 2.625, and swapping width and height does not alter it.
    const std::vector<Case> cases{
        {320, 480, 160, 1.0f},   {1080, 2400, 420, 2.625f}, {2400, 1080, 420, 2.625f},
        {3840, 2160, 160, 1.0f}, {1600, 2560, 320, 2.0f},   {2400, 1080, 0, 1.0f},
    };
    canvas->Scaling = InterfaceCanvas::ScaleMode::ConstantPhysicalSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
        engine.GetScreen().width = c.width;
        engine.GetScreen().height = c.height;
        engine.GetScreen().dpi = c.dpi;
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->GetRectTransform().Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
    }
}

TEST_F(RectTransformTest, AScreenChangeReachesTheRectanglesOfTheInterface) {
    RectTransform& fill = Child(*root, "fill");
    fill.Stretch();
    SizeWatcher* watcher = nullptr;
    engine.Build([&] { watcher = &fill.GetGameObject().AddComponent<SizeWatcher>(); });
    Frame();
    EXPECT_EQ(watcher->changes, 0);

    // Width, height and scale mode all change before a single frame, and the rectangle must hear
    // of them as one size change.
    engine.GetScreen().width = 1920;
    engine.GetScreen().height = 1080;
    canvas->Scaling = InterfaceCanvas::ScaleMode::ConstantPixelSize;
    Frame();

    EXPECT_EQ(watcher->changes, 1);
    ExpectRect(fill.ScreenRect(), {0, 0, 1920, 1080});
}

// Frames lay the interface out only after something that can move it changed; whatever the
// change, the next frame leaves every rectangle where a full pass puts it.
TEST_F(RectTransformTest, AFrameAfterAChangeLeavesTheLayoutAsAFullPassDoes) {
    struct Column {
        VerticalLayoutGroup* group = nullptr;
        std::vector<RectTransform*> items;
    };
    const struct {
        const char* change;
        std::function<void(Column&)> apply;
    } cases[] = {
        {"an item grows",
         [](Column& c) {
             c.items[0]->SetSizeDelta({0, 300});
         }},
        {"an item moves first", [](Column& c) { c.items[2]->GetGameObject().SetSiblingIndex(0); }},
        {"an item is moved by code",
         [](Column& c) {
             // The column decides where its items stand, so the next frame has to replace this
             // position with the one a full pass gives.
             c.items[1]->GetGameObject().SetLocalPosition({7, 9, 0});
         }},
        {"an item is hidden", [](Column& c) { c.items[0]->GetGameObject().SetActive(false); }},
        {"the column is enabled", [](Column& c) { c.group->SetEnabled(true); }},
    };
    for (const auto& [change, apply] : cases) {
        SCOPED_TRACE(change);
        RectTransform& box = Child(*root, change);
        box.SetSizeDelta({500, 100});
        Column column;
        engine.Build([&] { column.group = &box.GetGameObject().AddComponent<VerticalLayoutGroup>(); });
        column.group->Spacing = 5;
        // The case is recognised by its text, so this string must match the one in the table. Its
        // column starts disabled and apply turns it on.
        column.group->SetEnabled(std::string_view(change) != "the column is enabled");
        for (float height : {100.0f, 200.0f, 50.0f}) {
            column.items.push_back(&Child(box.GetGameObject()));
            column.items.back()->SetSizeDelta({0, height});
        }
        // Lets the layout settle first, so the single frame after apply has to pick up the change
        // by itself.
        Frame(2);
        apply(column);
        Frame();
        // The frame's result is copied before the forced rebuild can overwrite it. Items are
        // followed by pointer, so the reordered case still compares each one with itself.
        std::vector<Rect> framed;
        for (const RectTransform* item : column.items) {
            framed.push_back(item->ScreenRect());
        }

        LayoutRebuilder::ForceRebuildLayoutImmediate(box);

        for (size_t i = 0; i < framed.size(); ++i) {
            ExpectRect(framed[i], column.items[i]->ScreenRect());
        }
        box.GetGameObject().Destroy();
        Frame();
    }
}
