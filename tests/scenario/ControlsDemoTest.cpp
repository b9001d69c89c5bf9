/*
 * Drives the controls demo with pointer and text input, one frame at a time, and checks what its
 * labels, list and pixels show afterwards. The fixture builds a fresh engine, screen and demo for
 * each test. A tap is looked up by object name, turned into a screen position and sent as a press
 * and a release in separate frames. Expectations then read the demo's own text objects, except in
 * the last test, which attaches a renderer and compares pixels before and after a tap.
 */
#include "app/demo/ControlsDemo.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// The demo screen on a 1080 × 2400 phone, driven frame by frame through the headless backend.
class ControlsDemoTest : public ::testing::Test {
protected:
    // The screen size is set before the demo is built, and two frames run before a test asks where
    // anything is.
    ControlsDemoTest() : backend(engine, 60) {
        engine.GetScreen().width = 1080;
        engine.GetScreen().height = 2400;
        demo = &App::Demo::ControlsDemo::Build(engine);
        backend.RunFrames(2);
    }

    // A missing name is recorded as a failure and gives a zero position, so a renamed object fails
    // the test instead of dereferencing null.
    Vector2 CenterOf(const char* name) {
        GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? UI::RectTransform::Of(*object).ScreenRect().Center() : Vector2{};
    }
    // Steps right after the push, so a press and its release are never handled in the same frame.
    void Pointer(PointerPhase phase, Vector2 at) {
        engine.GetInput().PushPointer({0, phase, at});
        backend.Step();
    }
    void Tap(const char* name) {
        const Vector2 at = CenterOf(name);
        Pointer(PointerPhase::Down, at);
        Pointer(PointerPhase::Up, at);
    }
    std::string Status() const { return demo->statusText->GetText(); }

    // Must stay declared before backend, whose constructor takes it: members are built in this
    // order and destroyed in reverse.
    Engine engine;
    HeadlessBackend backend;
    App::Demo::ControlsDemo* demo = nullptr;
};

} // namespace

TEST_F(ControlsDemoTest, TheButtonCountsItsTaps) {
    Tap("Count");
    Tap("Count");
    EXPECT_EQ(demo->countText->GetText(), "Taps: 2");
}

TEST_F(ControlsDemoTest, RowsReportTapsUnlessTheListIsLockedOrCovered) {
    Tap("Row 2");
    EXPECT_EQ(Status(), "Row 2 tapped");

    Tap("Lock");
    Tap("Row 3");
    EXPECT_EQ(Status(), "Row 2 tapped");
    Tap("Lock");
    Tap("Cover");
    Tap("Row 3");
    EXPECT_EQ(Status(), "Row 2 tapped");
    // The taps above only show that presses are blocked. This drag of 300 pixels must leave the
    // list at 1.0, its position before any scrolling.
    const Vector2 start = CenterOf("Row 3");
    Pointer(PointerPhase::Down, start);
    Pointer(PointerPhase::Move, start + Vector2{0, 300});
    Pointer(PointerPhase::Up, start + Vector2{0, 300});
    EXPECT_EQ(demo->list->VerticalNormalizedPosition(), 1.0f) << "the cover stops drags too";
    Tap("Cover");
    Tap("Row 3");
    EXPECT_EQ(Status(), "Row 3 tapped");
}

TEST_F(ControlsDemoTest, DraggingTheListScrollsItAndTapsNoRow) {
    const Vector2 start = CenterOf("Row 2");
    Pointer(PointerPhase::Down, start);
    // Ten moves of 40 pixels, one a frame, add up to the 400 pixels at which the pointer is
    // released.
    for (int i = 1; i <= 10; ++i) {
        Pointer(PointerPhase::Move, start + Vector2{0, 40.0f * static_cast<float>(i)});
    }
    Pointer(PointerPhase::Up, start + Vector2{0, 400});
    backend.RunFor(1.0);
    EXPECT_LT(demo->list->VerticalNormalizedPosition(), 0.9f);
    // Still the text from before any row was tapped, so the release was not taken as a tap on the
    // row where the drag began.
    EXPECT_EQ(Status(), "Tap a row, or drag the list");
}

TEST_F(ControlsDemoTest, TheSliderShowsItsValueAndTheNoteFieldTakesText) {
    EXPECT_EQ(demo->sliderText->GetText(), "0.40s");
    const Rect track = demo->slider->HandleRect->ParentRect()->ScreenRect();
    // The right end of the handle's parent rectangle; a press there, without a drag, takes the
    // slider from 0.40s to 3.00s.
    const Vector2 end{track.XMax(), track.Center().y};
    Pointer(PointerPhase::Down, end);
    Pointer(PointerPhase::Up, end);
    EXPECT_EQ(demo->sliderText->GetText(), "3.00s");

    Tap("Note");
    engine.GetInput().PushText("Kitchen shelf");
    backend.Step();
    EXPECT_EQ(demo->noteText->GetText(), "Note: Kitchen shelf");
    EXPECT_TRUE(engine.GetInput().KeyboardRequested());
}

TEST_F(ControlsDemoTest, TheScreenIsDrawnThroughTheCanvasWithEachControlsState) {
    auto& renderer = engine.AddModule<Renderer>(engine);
    backend.AttachRenderer(renderer, HeadlessBackend::DrawMode::EveryFrame);
    const GameObject& mark = *engine.Find("Lock")->Find("Checkmark");
    const Vector2 centre = UI::RectTransform::Of(const_cast<GameObject&>(mark)).ScreenRect().Center();
    // Just off the tick's stroke, inside the box; the canvas runs from the top-left corner.
    const int x = static_cast<int>(centre.x) - 12;
    // ScreenRect measures y from the bottom, hence the subtraction: a centre at y 1000 gives row
    // 2400 - 1000 - 12 = 1388, twelve pixels above the centre.
    const int y = engine.GetScreen().height - static_cast<int>(centre.y) - 12;
    // Draws one frame with the renderer attached, so that there is an unticked box to read before
    // the tap.
    backend.Step();
    const Color before = backend.FrameCanvas()->ReadPixel(x, y);

    Tap("Lock");
    backend.RunFor(0.2); // the checkmark fades in
    const Color after = backend.FrameCanvas()->ReadPixel(x, y);

    const Color accent = UI::Theme::Default().Accent;
    EXPECT_GT(before.r, 0.9f) << "an empty white box";
    EXPECT_NEAR(after.r, accent.r, 0.02f);
    EXPECT_NEAR(after.g, accent.g, 0.02f);
    EXPECT_NEAR(after.b, accent.b, 0.02f);
}
