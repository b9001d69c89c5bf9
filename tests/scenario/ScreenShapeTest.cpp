#include "LayoutCheck.h"
#include "LevelApp.h"

#include "display/LayoutManager.h"
#include "level/sensing/CaseName.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"
#include "ui/SafeAreaManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform;

namespace {

struct ShapeCase {
    const char* name;
    int width, height;
    Rect safeArea; // empty: the whole screen
    float dpi = 420;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

void ExpectComposed(const LevelApp& app, const std::string& when) {
    const Screen& screen = app.engine.GetScreen();
    const Rect safe = Kalvimo::Scripts::UI::SafeAreaManager::Instance->SafeArea;
    // Touch targets of 48 density-independent pixels or more, clear of the held mark where the
    // top bar has room for more than its two buttons (a 320 px screen at 420 dpi has not).
    const auto rectOf = [&app](const char* name) { return UI::RectTransform::Of(*app.engine.Find(name)).ScreenRect(); };
    const Rect mark = rectOf("HeldMark");
    const bool roomy = rectOf("layoutButton").XMin() - rectOf("menuButton").XMax() > mark.width;
    EXPECT_TRUE(!roomy || Inside(mark, rectOf("TopBar"))) << when << "the held mark leaves the top bar";
    for (const char* control : {"menuButton", "layoutButton", "holdButton"}) {
        const Rect button = rectOf(control);
        EXPECT_GE(std::min(button.width, button.height), 48 * screen.dpi / 160 - 0.5f) << when << control;
        EXPECT_TRUE(!roomy || Inside(button, safe)) << when << control;
        EXPECT_FALSE(roomy && Overlap(button, mark)) << when << control << " is under the held mark";
    }
    // The unit's sign, centred in its rectangle, beside the mark.
    GameObject& unit = *app.engine.Find("UnitDisplay");
    if (roomy && unit.ActiveSelf()) {
        const auto& suffix = *unit.Find("Suffix")->GetComponent<UI::TextBase>();
        Canvas& measure = *app.engine.GetModule<Renderer>()->MeasuringCanvas();
        measure.SetFont(suffix.FontSize, suffix.Weight);
        const Rect box = UI::RectTransform::Of(unit).ScreenRect();
        const float width = measure.MeasureText(suffix.GetText()) * box.width / UI::RectTransform::Of(unit).Size().x;
        const Rect sign{box.Center().x - width / 2, box.y, width, box.height};
        EXPECT_FALSE(Overlap(sign, mark)) << when << "the unit's sign is under the held mark";
        EXPECT_FALSE(Overlap(sign, rectOf("menuButton"))) << when << "the unit's sign is under the menu button";
    }
    // The trend graph keeps a finger's size even on a screen too small for it (320 × 480 at 420 dpi).
    for (const std::string& problem : LevelProblems(app, false)) {
        ADD_FAILURE() << when << problem;
    }
}

class ScreenShapes : public ::testing::TestWithParam<ShapeCase> {};

} // namespace

// Both layouts on every shape of screen: each vial, readout, uncertainty, icon and arrow inside
// the safe area, clear of the bars and of each other, whatever unit and format make them long.
TEST_P(ScreenShapes, EveryLayoutFitsInsideTheSafeAreaWithNothingTouching) {
    const ShapeCase& c = GetParam();
    // Steep enough for the largest numbers every unit shows; tilted, so the arrow shows.
    LevelApp app({0.72f, -0.69f, -0.0748f});
    app.Measure();
    app.SetScreen(c.width, c.height, c.safeArea);
    app.engine.GetScreen().dpi = c.dpi;
    app.Start(0.2);
    ReadingHold::Toggle(); // the held mark shows
    for (const int layout : {1, 0}) {
        if (LayoutManager::LayoutIndex() != layout) {
            app.Tap("layoutButton");
        }
        ASSERT_EQ(LayoutManager::LayoutIndex(), layout);
        for (const SlopeUnit unit :
             {SlopeUnit::Degree, SlopeUnit::Percent, SlopeUnit::MillimeterPerMeter, SlopeUnit::InchPerFeet}) {
            for (const char* format : {"F0", "F1", "F2"}) {
                LevelManager::SetSlopeUnit(unit);
                LevelManager::SetDisplayFormat(format);
                app.Step();
                ShowWidestUncertainty(app, unit, format);
                ExpectComposed(app, "layout " + std::to_string(layout) + ", unit " +
                                        std::to_string(static_cast<int>(unit)) + " " + format + ": ");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenShapes,
    ::testing::Values(ShapeCase{"SmallPhone320x480", 320, 480, {}}, ShapeCase{"Phone1080x1620", 1080, 1620, {}},
                      ShapeCase{"Square1080", 1080, 1080, {}}, ShapeCase{"Tablet1600x1200", 1600, 1200, {}},
                      ShapeCase{"Landscape2400x1080", 2400, 1080, {}}, ShapeCase{"Screen3840x2160", 3840, 2160, {}},
                      ShapeCase{"TallPhoneWithNotch", 1080, 2400, {0, 60, 1080, 2240}},
                      ShapeCase{"LandscapeWithCutOut", 2400, 1080, {110, 40, 2180, 1040}},
                      ShapeCase{"SmallPhone320x568At160Dpi", 320, 568, {}, 160}),
    CaseName());

// The window is resized: the level fits the new shape in the same frame.
TEST(ScreenShapes, AResizedWindowIsFittedAtOnce) {
    LevelApp app({0.3f, -0.2f, -0.9327379f});
    app.Measure();
    app.Start(0.2);
    for (const auto& [width, height] : {std::pair{2400, 1080}, std::pair{1080, 1080}, std::pair{720, 1280}}) {
        app.SetScreen(width, height);
        app.Step();
        ExpectComposed(app, std::to_string(width) + "x" + std::to_string(height) + ": ");
    }
}

// A wide screen gets the vials side by side, their readouts on one line and the bottom bar's
// buttons centred, rather than a shrunken column; a tall one the column, each readout under its
// vial.
TEST(ScreenShapes, LandscapePutsTheVialsSideBySide) {
    LevelApp app;
    app.SetScreen(2400, 1080);
    app.Start(0.2);
    const float y = app.Vial("RoundVial").Position().y;
    const float line = app.Object("RoundVial", "CenterReadout").Position().y;
    for (const auto& [group, readout] :
         {std::pair{"HorizontalVial", "HorizontalReadout"}, std::pair{"VerticalVial", "VerticalReadout"}}) {
        EXPECT_NEAR(app.Vial(group).Position().y, y, 0.01f) << group;
        EXPECT_NEAR(app.Object(group, readout).Position().y, line, 0.01f) << readout;
    }
    EXPECT_LT(app.Vial("HorizontalVial").Position().x, app.Vial("RoundVial").Position().x);
    EXPECT_LT(app.Vial("RoundVial").Position().x, app.Vial("VerticalVial").Position().x);
    // The bottom bar's buttons centred under them.
    const auto rectOf = [&app](const char* name) { return UI::RectTransform::Of(*app.engine.Find(name)).ScreenRect(); };
    const Rect bar = rectOf("BottomBar");
    EXPECT_NEAR(rectOf("calibrationSwitch").x - bar.x, bar.XMax() - rectOf("holdButton").XMax(), 1.0f);

    app.SetScreen(1080, 2400);
    app.Step();
    EXPECT_GT(app.Vial("HorizontalVial").Position().y, app.Vial("RoundVial").Position().y + 3);
    const float tube = app.Object("HorizontalVial", "Tube").Position().y;
    EXPECT_NEAR(app.Object("HorizontalVial", "HorizontalReadout").Position().y, tube - 1.55f, 0.05f);
}
