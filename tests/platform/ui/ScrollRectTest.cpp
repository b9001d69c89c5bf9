/*
 * Drives a scroll view with a simulated finger and checks how its content moves: by normalized
 * position, by dragging, by gliding on after a flick and by springing back from past the end. The
 * fixture fills the view with button rows that share one click counter, so a test can tell a drag
 * from a tap, and collects the announced positions in heard. The content's offset is 0 at the top
 * and grows to kHidden at the bottom.
 */
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

using namespace Platform;
using namespace Platform::UI;
using UiTest::UiFixture;

namespace {

// A slider that leaves drags to what is behind it and follows the pointer's moves itself.
class SwipeSlider final : public Slider, public IPointerMoveHandler {
public:
    bool WantsDrag() const override { return false; }
    void OnPointerMove(PointerEventData&) override { ++moves; }
    void OnPointerUp(PointerEventData& e) override {
        Slider::OnPointerUp(e);
        ++ups;
    }
    int moves = 0;
    int ups = 0;
};

// A scroll view of 800 × 900 at the screen's centre holding 20 rows of 100, with gaps of 22:
// its content is 2462 high, 1562 more than the view.
class ScrollRectTest : public UiFixture {
protected:
    // Rows and gaps take 20 × 100 + 19 × 22 = 2418 of the 2462. Less the view's 900, 1562 is left
    // to scroll.
    static constexpr float kHidden = 1562.0f;

    ScrollRectTest() {
        engine.Build([&] {
            scroll = &DefaultControls::CreateScrollView(*root, "scroll");
            for (int i = 0; i < 20; ++i) {
                Button& row = DefaultControls::CreateButton(scroll->Content->GetGameObject(), "row", "Row");
                RectTransform::Of(row.GetGameObject()).SetSizeDelta({0, 100});
                row.OnClick.Add(this, [this] { ++clicks; });
            }
            scroll->OnValueChanged.Add(this, [this](Vector2 p) { heard.push_back(p); });
        });
        // This frame lays the rows out; anything it announces is dropped, so tests start with an
        // empty list.
        Frame();
        heard.clear();
    }

    float ContentY() const { return scroll->Content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    int clicks = 0;
    std::vector<Vector2> heard;
};

} // namespace

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTheTopToTheBottom) {
    EXPECT_FLOAT_EQ(scroll->Content->Size().y, 2462);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), kHidden);
    EXPECT_TRUE(heard.empty()) << "announced after the frame's updates";
    Frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.0f);

    // The normalized position falls as the offset grows: 0.25 means three quarters scrolled, 1562
    // × 0.75 = 1171.5.
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(ContentY(), kHidden * 0.75f, 1e-2f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointerAndTakesTheClickAway) {
    scroll->Inertia = false;
    // The drag starts at the first move, 30 pixels up; the content follows from there.
    Drag({540, 900}, {540, 1200}, 10);
    EXPECT_NEAR(ContentY(), 270.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 270.0f / kHidden, 1e-5f);
    EXPECT_EQ(clicks, 0);
    ASSERT_FALSE(heard.empty());

    Tap({540, 900});
    EXPECT_EQ(clicks, 1) << "a tap without movement still reaches the row";
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    // Steps of 100 pixels at 60 frames a second make about 6000 pixels a second. The 600 frames
    // further down give the glide ten seconds to reach a speed of exactly zero.
    Drag({540, 700}, {540, 1000}, 3);
    const float released = ContentY();
    EXPECT_GT(scroll->Velocity().y, 1000.0f);
    Frame(30);
    const float later = ContentY();
    EXPECT_GT(later, released + 100.0f);
    Frame(600);
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
    EXPECT_LE(ContentY(), kHidden + 1e-3f);
}

TEST_F(ScrollRectTest, AnOverDragStretchesElasticallyAndSpringsBack) {
    // Done by hand because Drag would release before the stretch could be read. The drag starts at
    // the first 40-pixel move, so a pull without resistance would reach -360.
    Press({540, 900});
    for (int i = 1; i <= 10; ++i) {
        Move({540, 900 - 40.0f * static_cast<float>(i)});
    }
    const float stretched = ContentY();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -360.0f) << "the content lags the finger past the end";
    Release({540, 500});
    Frame(120);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-2f);

    scroll->Movement = ScrollRect::MovementType::Clamped;
    Drag({540, 900}, {540, 500}, 10);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ADisabledScrollViewTakesNoDragAndStops) {
    Drag({540, 700}, {540, 1000}, 3);
    // The view is switched off straight after a flick, so the glide must stop at the offset it has
    // now.
    scroll->SetEnabled(false);
    const float stopped = ContentY();
    Frame(10);
    EXPECT_EQ(ContentY(), stopped);

    Drag({540, 700}, {540, 1000}, 3);
    EXPECT_EQ(ContentY(), stopped);
    EXPECT_EQ(clicks, 0) << "the rows do not take the dragging press as a click either";
}

TEST_F(ScrollRectTest, ASwipeOverAControlThatDeclinesDragsScrollsTheView) {
    SwipeSlider* slider = nullptr;
    engine.Build([&] {
        slider = &UiTest::BareSlider<SwipeSlider>(scroll->Content->GetGameObject(), {0, 100}, 40);
        slider->GetGameObject().SetSiblingIndex(0);
    });
    Frame();
    scroll->Inertia = false;
    const Vector2 handle = Center(*slider->HandleRect);

    Drag(handle, handle + Vector2{0, 200}, 10);

    // The first 20-pixel step starts the drag, so about 180 of the 200 pixels reach the content.
    EXPECT_GT(ContentY(), 150.0f);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(slider->ups, 1) << "released once, when the scroll view took the drag";
    // The early release does not cut the slider off: the moves after it still arrive, one for each
    // of the ten steps.
    EXPECT_EQ(slider->moves, 10);
}
