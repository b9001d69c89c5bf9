/*
 * Builds a slider that decides during each press whether it is a tap, a sideways slide or a
 * scroll, and tests it inside a scroll view. A press opens the decision, MayDrag settles it once
 * the pointer passes the threshold, moves then drive the value if it is a slide, and LateUpdate
 * closes the press. The fixture disables the scroll view when a slide starts and enables it again
 * at the end, so the two do not compete for the same pointer.
 */
#include "UiTestSupport.h"

#include "platform/core/CallbackList.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

#include <cmath>

using namespace Platform;
using namespace Platform::UI;
using UiTest::UiFixture;

namespace {

// A slider in a scroll view that becomes a slide only once the pointer has moved past the drag
// threshold mostly sideways, as the settings screen needs: it takes no drags, follows the
// pointer's moves itself and sets the value of a tap at the release. Built on the toolkit's
// hooks only, to show that they carry such a control.
class SwipeAwareSlider final : public Slider, public IPointerMoveHandler {
public:
    CallbackList<> OnStartSlide;
    CallbackList<> OnEndSlide;

    bool WantsDrag() const override { return false; }

    void OnPointerDown(PointerEventData& e) override {
        // Must be set before MayDrag runs, which measures from it; at the press itself the
        // distance is zero, so nothing is decided yet.
        start = HandleRect->ScreenToLocal(e.Position);
        testing = true;
        if (!MayDrag(e)) {
            return;
        }
        // Goes past Slider straight to Selectable, so Slider's own press handling does not run and
        // a press leaves the value alone until the release.
        Selectable::OnPointerDown(e);
        pressed = true;
        pointer = e.PointerId;
        offset = HandleContains(e.Position) ? HandleRect->ScreenToLocal(e.Position) : Vector2{};
    }
    void OnPointerMove(PointerEventData& e) override {
        if (!pressed) {
            return;
        }
        // Called for its effect on sliding; the result is not needed. The move that starts a slide
        // therefore also updates the value.
        MayDrag(e);
        if (sliding) {
            UpdateDrag(e);
        }
    }
    void OnPointerUp(PointerEventData& e) override {
        Selectable::OnPointerUp(e);
        // If testing is still set, the pointer never passed the threshold and this is a tap, so
        // the value is taken here. The press is not closed here, because a release also arrives
        // when the scroll view takes over the drag.
        if (pressed && testing) {
            UpdateDrag(e);
        }
    }

protected:
    bool MayDrag(const PointerEventData& e) override {
        if (testing) {
            const Vector2 delta = start - HandleRect->ScreenToLocal(e.Position);
            // A distance equal to the threshold decides nothing. Past it, testing is cleared so
            // the choice is made once per press, and a tie goes to scrolling: (11, 2) slides,
            // while (8, 8) does not.
            if (delta.Magnitude() > static_cast<float>(e.System->DragThreshold)) {
                testing = false;
                sliding = std::abs(delta.x) > std::abs(delta.y);
                if (sliding) {
                    OnStartSlide.Fire();
                }
            }
        }
        return Slider::MayDrag(e);
    }
    void LateUpdate() override {
        Slider::LateUpdate();
        // Asks about the pointer itself, so the press lasts until the finger really lifts.
        // OnEndSlide fires only for a press that became a slide, which pairs it with OnStartSlide.
        if (pressed && EventSystem::Of(GetEngine())->PointerReleasedThisFrame(pointer)) {
            if (sliding) {
                OnEndSlide.Fire();
            }
            sliding = false;
            pressed = false;
        }
    }

private:
    Vector2 start;
    bool testing = false;
    bool sliding = false;
    bool pressed = false;
    int pointer = 0;
};

class SlideGestureTest : public UiFixture {
protected:
    SlideGestureTest() {
        engine.Build([&] {
            scroll = &DefaultControls::CreateScrollView(*root, "settings");
            slider = &UiTest::BareSlider<SwipeAwareSlider>(scroll->Content->GetGameObject(), {0, 100}, 40);
            for (int i = 0; i < 20; ++i) {
                RectTransform::Of(scroll->Content->GetGameObject().AddChild("row")).SetSizeDelta({0, 100});
            }
            slider->OnStartSlide.Add(this, [this] {
                ++starts;
                scroll->SetEnabled(false);
            });
            slider->OnEndSlide.Add(this, [this] {
                ++ends;
                scroll->SetEnabled(true);
            });
            slider->OnValueChanged.Add(this, [this](float v) { values.push_back(v); });
        });
        scroll->Inertia = false;
        Frame();
        // Read after the frame has placed the slider; At turns fractions of this rectangle into
        // screen points.
        track = slider->HandleRect->ParentRect()->ScreenRect();
    }

    Vector2 At(float fraction) const { return {track.x + track.width * fraction, track.Center().y}; }
    float ContentY() const { return scroll->Content->AnchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    SwipeAwareSlider* slider = nullptr;
    Rect track;
    int starts = 0;
    int ends = 0;
    std::vector<float> values;
};

} // namespace

TEST_F(SlideGestureTest, ATapOnTheTrackSetsTheValueAtTheRelease) {
    Press(At(0.75f));
    EXPECT_TRUE(values.empty());
    Release(At(0.75f));
    EXPECT_EQ(values, (std::vector<float>{0.75f}));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(SlideGestureTest, AVerticalSwipeScrollsAndLeavesTheValue) {
    // The first step is (0.3, 30), past the threshold and mostly upwards, so the scroll view takes
    // the drag.
    Drag(At(0.5f), At(0.5f) + Vector2{3, 300}, 10);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(starts, 0);
    EXPECT_GT(ContentY(), 200.0f);
}

TEST_F(SlideGestureTest, ASidewaysDragSlidesWithTheScrollViewOff) {
    Press(At(0.2f));
    Move(At(0.2f) + Vector2{11, 2}); // just past the threshold: the slide starts and follows
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(scroll->Enabled());
    Move(At(0.6f) + Vector2{0, 40});
    Release(At(0.6f) + Vector2{0, 40});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    EXPECT_EQ(ContentY(), 0.0f);
}

TEST_F(SlideGestureTest, AMoveOfExactlyTheThresholdDecidesNothing) {
    Press(At(0.2f));
    // The length is sqrt(36 + 64) = 10, exactly the threshold.
    Move(At(0.2f) + Vector2{6, 8});
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ContentY(), 0.0f);
    Move(At(0.2f) + Vector2{8, 8}); // past it, as much up as sideways: scrolling
    Move(At(0.2f) + Vector2{60, 60});
    Release(At(0.2f) + Vector2{60, 60});
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(values.empty());
    // The content follows from the move that started the drag, at 8 up, so it travels 60 - 8 = 52.
    EXPECT_NEAR(ContentY(), 52.0f, 1e-3f);
}
