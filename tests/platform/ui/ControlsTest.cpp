/*
 * Operates buttons, toggles and sliders the way a user would and checks their values, colours and
 * notifications. Controls are created inside engine.Build, then tapped, pressed, dragged or sent
 * keys through the fixture's helpers, and the listeners record what they hear. Several tests
 * compare the whole list of notifications, so a missing call fails as well as a superfluous one.
 */
#include "UiTestSupport.h"

#include "platform/core/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace Platform;
using namespace Platform::UI;
using UiTest::UiFixture;

namespace {

class ControlsTest : public UiFixture {
protected:
    // A 400 × 400 slider at the screen's centre whose handle moves over the whole square.
    Slider& SquareSlider(Slider::Direction direction) {
        Slider* slider = nullptr;
        // Build has to run the lambda before it returns, since the pointer it fills is
        // dereferenced right after.
        engine.Build([&] {
            slider = &UiTest::BareSlider<Slider>(*root, {400, 400}, 20);
            slider->SetDirection(direction);
        });
        return *slider;
    }
};

} // namespace

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractable) {
    Button* button = nullptr;
    int clicks = 0;
    engine.Build([&] {
        button = &DefaultControls::CreateButton(*root, "button", "Go");
        button->OnClick.Add(this, [&] { ++clicks; });
    });
    Tap(Center(*button));
    EXPECT_EQ(clicks, 1);

    engine.GetInput().PushKeyDown(Key::Enter); // the button is selected since the tap
    Frame();
    EXPECT_EQ(clicks, 2);

    // The tap that follows lands on the same spot as the first one, so only the changed state can
    // keep the count at 2.
    button->SetInteractable(false);
    Tap(Center(*button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonShowsItsPressedState) {
    Button* button = nullptr;
    engine.Build([&] { button = &DefaultControls::CreateButton(*root, "button", "Go"); });
    const Graphic& look = *button->TargetGraphic;
    Press(Center(*button));
    EXPECT_EQ(look.Tint(), button->Colors.Pressed);
    Release(Center(*button));
    // Only requires that the pressed colour is gone, not which colour follows it, as the button
    // may still be selected.
    EXPECT_NE(look.Tint(), button->Colors.Pressed);
    button->SetInteractable(false);
    // The disabled colour is looked at after a frame has passed, not straight after the call.
    Frame();
    EXPECT_EQ(look.Tint(), button->Colors.Disabled);
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndCanBeSetWithoutNotification) {
    Toggle* toggle = nullptr;
    std::vector<bool> heard;
    engine.Build([&] {
        toggle = &DefaultControls::CreateToggle(*root, "toggle", "Sound");
        toggle->OnValueChanged.Add(this, [&](bool on) { heard.push_back(on); });
    });
    const Graphic& mark = *toggle->Checkmark;
    EXPECT_EQ(mark.DrawnAlpha(), 0.0f);

    Tap(Center(*toggle));
    EXPECT_TRUE(toggle->IsOn());
    // The toggle's state changes with the tap, but its mark is checked ten frames later, which
    // leaves time for a fade.
    Frame(10);
    EXPECT_EQ(mark.DrawnAlpha(), 1.0f);

    // This first call is silent. The next one sets the value it already has and is not heard
    // either, so only the last adds a second true to the one from the tap.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));

    toggle->SetInteractable(false);
    Tap(Center(*toggle));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ControlsTest, ASliderTakesItsValueFromWhereItIsPressedInEveryDirection) {
    struct Case {
        Slider::Direction direction;
        float expected;
    };
    // Pressed a quarter of the way from the left and from the bottom.
    const std::vector<Case> cases{{Slider::Direction::LeftToRight, 0.25f},
                                  {Slider::Direction::RightToLeft, 0.75f},
                                  {Slider::Direction::BottomToTop, 0.25f},
                                  {Slider::Direction::TopToBottom, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider& slider = SquareSlider(c.direction);
        // A 400-pixel square centred at (540, 960) starts at (340, 760), and 100 pixels in is a
        // quarter of its side. Reversed directions count from the far end, hence 0.75.
        const Vector2 at{340 + 100, 760 + 100};
        Press(at);
        EXPECT_NEAR(slider.Value(), c.expected, 1e-5f);
        Release(at);
        // The handle follows the value to the press point along the slider's axis.
        const Vector2 handle = Center(*slider.HandleRect);
        // Only the slider's own axis is compared, because the value says nothing about the other
        // one.
        EXPECT_NEAR(Along(handle, slider.GetAxis()), Along(at, slider.GetAxis()), 1e-3f);
        slider.GetGameObject().Destroy();
        // Lets the destroyed slider go before the next one is built in the same place, where it
        // could otherwise take the press.
        Frame();
    }
}

TEST_F(ControlsTest, DraggingTheHandleMovesTheValueWithoutAJump) {
    Slider* slider = nullptr;
    std::vector<float> heard;
    engine.Build([&] {
        slider = &DefaultControls::CreateSlider(*root, "slider");
        slider->OnValueChanged.Add(this, [&](float v) { heard.push_back(v); });
    });
    const Rect track = slider->HandleRect->ParentRect()->ScreenRect();
    const Vector2 handle = Center(*slider->HandleRect);
    // At value 0 the handle's centre sits on the left edge of its parent, which serves as the
    // track.
    EXPECT_FLOAT_EQ(handle.x, track.x);

    // Pressed 10 pixels right of the handle's centre: the value stays until the pointer moves.
    Press(handle + Vector2{10, 0});
    EXPECT_TRUE(heard.empty());
    // The 10 pixels between the press and the handle's centre are kept during the drag, so moving
    // by half the track gives 0.5 and not 0.5 plus 10 / width. The 5 pixels upwards lie across the
    // axis and change nothing.
    Move(handle + Vector2{10 + track.width * 0.5f, 5});
    Release(handle + Vector2{10 + track.width * 0.5f, 5});
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4f);
    // The release happens where the move ended, so it does not notify again.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndNotifiedOnlyWhenTheyChange) {
    Slider* slider = nullptr;
    std::vector<float> heard;
    engine.Build([&] {
        slider = &DefaultControls::CreateSlider(*root, "slider");
        slider->OnValueChanged.Add(this, [&](float v) { heard.push_back(v); });
    });
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // With a range of 0 to 10, 3.4 rounds to 3 and is heard. Next, 3.2 also rounds to 3 and is no
    // change, 42 is clamped to 10 and heard, and the last 5 is set silently.
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);
    slider->SetValue(42);
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);

    LogCapture log;
    // NaN compares false with both limits, so clamping cannot be counted on to stop it; the old
    // value has to stay.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_TRUE(log.Contains("not a number"));
}

TEST_F(ControlsTest, ArrowKeysStepASelectedSliderAlongItsAxis) {
    struct Case {
        const char* name;
        Slider::Direction direction;
        bool wholeNumbers;
        Key key;
        float expected;
    };
    // The range is 20 and the value starts at 5, so a tenth of the range is a step of 2, to 7 or
    // 3. With whole numbers the step is 1, which gives 4. A key across the axis leaves the 5
    // alone.
    const std::vector<Case> cases{
        {"right: a tenth of the range", Slider::Direction::LeftToRight, false, Key::Right, 7.0f},
        {"left on a reversed slider goes up", Slider::Direction::RightToLeft, false, Key::Left, 7.0f},
        {"whole numbers step by one", Slider::Direction::LeftToRight, true, Key::Left, 4.0f},
        {"down moves a vertical slider", Slider::Direction::BottomToTop, false, Key::Down, 3.0f},
        {"up does not move a horizontal slider", Slider::Direction::LeftToRight, false, Key::Up, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slider& slider = SquareSlider(c.direction);
        slider.SetMaxValue(20);
        slider.SetWholeNumbers(c.wholeNumbers);
        slider.SetValue(5);
        // The key press has no position, so the slider has to be selected to receive it.
        slider.Select();
        engine.GetInput().PushKeyDown(c.key);
        Frame();
        EXPECT_FLOAT_EQ(slider.Value(), c.expected);
        slider.GetGameObject().Destroy();
        Frame();
    }
}
