#include "app/demo/ControlsDemo.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBase.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// The demo screen on a 1080 × 2400 phone, driven frame by frame through the headless backend.
class ControlsDemoTest : public ::testing::Test {
protected:
    ControlsDemoTest() : backend(engine, 60) {
        engine.GetScreen().width = 1080;
        engine.GetScreen().height = 2400;
        demo = &App::Demo::ControlsDemo::Build(engine);
        backend.RunFrames(2);
    }

    Vector2 CenterOf(const char* name) {
        GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? UI::RectTransform::Of(*object).ScreenRect().Center() : Vector2{};
    }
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
    Tap("Cover");
    Tap("Row 3");
    EXPECT_EQ(Status(), "Row 3 tapped");
}

TEST_F(ControlsDemoTest, DraggingTheListScrollsItAndTapsNoRow) {
    const Vector2 start = CenterOf("Row 2");
    Pointer(PointerPhase::Down, start);
    for (int i = 1; i <= 10; ++i) {
        Pointer(PointerPhase::Move, start + Vector2{0, 40.0f * static_cast<float>(i)});
    }
    Pointer(PointerPhase::Up, start + Vector2{0, 400});
    backend.RunFor(1.0);
    EXPECT_LT(demo->list->VerticalNormalizedPosition(), 0.9f);
    EXPECT_EQ(Status(), "Tap a row, or drag the list");
}

TEST_F(ControlsDemoTest, TheSliderShowsItsValueAndTheNoteFieldTakesText) {
    EXPECT_EQ(demo->sliderText->GetText(), "0.40s");
    const Rect track = demo->slider->HandleRect->ParentRect()->ScreenRect();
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
