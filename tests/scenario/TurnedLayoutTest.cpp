#include "LayoutCheck.h"
#include "LevelApp.h"
#include "ScreenCases.h"

#include "display/LayoutManager.h"
#include "display/TextTurn.h"
#include "platform/core/GameObject.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/i18n/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"
#include "ui/InfoPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The level stood on each of its edges: every text turned to read upright (the readouts with their
// "±" and arrow, the unit, the held mark, a message) stays on the screen and clear of the vials,
// of the other readouts, of the trend graph and of the bars, however long the unit and format
// make the readouts and the language the message; and the vials stay where they are.
namespace {

using Platform::Rect;

// Standing on the bottom (turn 0), right (90), top (180) or left (270) edge, leaning 20° towards the
// next edge and a little back, so that every readout shows a long number and the arrow shows.
Platform::Vector3 Standing(int turn) {
    const float r = static_cast<float>(turn + 20) * 3.14159265f / 180.0f;
    return {std::sin(r) * 0.997f, -std::cos(r) * 0.997f, -0.07f};
}

std::vector<Rect> Rects(const std::vector<LevelItem>& items) {
    std::vector<Rect> rects;
    for (const LevelItem& item : items) {
        rects.push_back(item.screen);
    }
    return rects;
}

std::vector<Rect> VialRects(const LevelApp& app) {
    std::vector<Rect> rects;
    for (const LevelItem& item : LevelItems(app)) {
        if (item.name.ends_with("/Tube") || item.name.ends_with("/Vial")) {
            rects.push_back(item.screen);
        }
    }
    return rects;
}

// Every fault of the level's world and of the interface over it, the message's included while
// it shows.
std::string Faults(LevelApp& app) {
    std::vector<std::string> problems = LevelProblems(app);
    const std::vector<LevelItem> items = LevelItems(app);
    // The bars' texts (the unit, the held mark) and buttons stay clear of what the level draws.
    for (std::string& problem :
         LayoutProblems(app, {app.engine.Find("TopBar"), app.engine.Find("BottomBar")}, Rects(items))) {
        problems.push_back(std::move(problem));
    }
    if (InfoPopup::Instance->IsVisible()) {
        std::vector<Rect> clear = Rects(items);
        for (const char* bar : {"TopBar", "BottomBar"}) {
            clear.push_back(Platform::UI::RectTransform::Of(*app.engine.Find(bar)).ScreenRect());
        }
        for (std::string& problem : LayoutProblems(app, {app.engine.Find("Popup")}, clear)) {
            problems.push_back(std::move(problem));
        }
    }
    std::string faults;
    for (const std::string& problem : problems) {
        faults += "\n  " + problem;
    }
    return faults;
}

class TurnedLayout : public ::testing::TestWithParam<ShapeAndLanguage> {};

} // namespace

TEST_P(TurnedLayout, EveryTurnedTextStaysOnScreenAndClearOfTheVialsReadoutsTrendAndBars) {
    const auto& [shape, language] = GetParam();
    auto store = std::make_unique<Platform::MemorySettingsStore>();
    store->SetString(Platform::LocalizationService::SelectedLocaleKey, language);
    LevelApp app(Standing(0), std::move(store));
    app.Measure();
    app.SetScreen(shape.width, shape.height);
    app.engine.GetScreen().dpi = shape.dpi;
    app.Start(0.5);
    const bool wide = shape.width > shape.height;
    for (const int layout : {1, 0}) {
        if (LayoutManager::LayoutIndex() != layout) {
            app.Tap("layoutButton");
        }
        app.Run(0.5);
        const std::vector<Rect> vials = VialRects(app);
        int expected = 0;
        for (const int turn : {0, 90, 180, 270}) {
            app.SetPose(Standing(turn));
            app.Run(1.0);                                         // the pose commits, then the texts turn
            expected = wide && turn % 180 != 0 ? expected : turn; // a wide screen keeps its half turn
            ASSERT_EQ(TextTurn::turn, expected) << "standing for a turn of " << turn;
            EXPECT_NEAR(TextTurn::angle, static_cast<float>(expected), 0.01f);
            const std::string when = "layout " + std::to_string(layout) + ", turn " + std::to_string(turn);
            const std::vector<Rect> now = VialRects(app);
            ASSERT_EQ(now.size(), vials.size());
            for (size_t i = 0; i < vials.size(); ++i) {
                EXPECT_NEAR(now[i].x, vials[i].x, 1.0f) << when << ": a vial moved";
                EXPECT_NEAR(now[i].y, vials[i].y, 1.0f) << when << ": a vial moved";
            }
            ReadingHold::Toggle(); // the held mark shows
            for (const SlopeUnit unit :
                 {SlopeUnit::Degree, SlopeUnit::Percent, SlopeUnit::MillimeterPerMeter, SlopeUnit::InchPerFeet}) {
                for (const char* format : {"F0", "F2"}) {
                    LevelManager::SetSlopeUnit(unit);
                    LevelManager::SetDisplayFormat(format);
                    app.Step();
                    ShowWidestUncertainty(app, unit, format);
                    app.Step();
                    const std::string faults = Faults(app);
                    EXPECT_TRUE(faults.empty())
                        << when << ", unit " << static_cast<int>(unit) << " " << format << ":" << faults;
                }
            }
            InfoPopup::Instance->show(Platform::LocalizedString{"Menu", "TapTwiceToExit"}, true);
            app.Run(0.5);
            const std::string faults = Faults(app);
            EXPECT_TRUE(faults.empty()) << when << ", with a message:" << faults;
            app.Run(2.5); // the message goes
            ReadingHold::Toggle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, TurnedLayout,
                         ::testing::ValuesIn(ShapesInLanguages({{"Small320x568", 320, 568, 160},
                                                                {"Phone720x1280", 720, 1280, 320},
                                                                {"Phone1080x2400", 1080, 2400, 420},
                                                                {"Tablet1600x2560", 1600, 2560, 320},
                                                                {"Square1080x1080", 1080, 1080, 420},
                                                                {"Landscape2400x1080", 2400, 1080, 420}},
                                                               {"en", "de"})),
                         ShapeAndLanguageName);
