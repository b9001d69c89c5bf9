/*
 * Each test builds its own LevelApp, opens the settings by tapping and gives each animation time
 * to finish with Run before it goes on. Results are read straight from the objects (labels, picker
 * lists, the slider's scale) and from the static settings they control. TextOf and UnitList look
 * up the pickers and labels; OpenSlider and Along prepare the slider tests, which push raw pointer
 * events and step single frames to see the states within a gesture.
 */
#include "LevelApp.h"

#include "platform/i18n/LocalizationService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextBase.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/LevelFeedback.h"
#include "sensing/LevelManager.h"
#include "ui/CalcTimeSlider.h"
#include "ui/SelectOptionListPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;

// The pickers and the settings' labels in the whole app, in this process, where the lists and
// labels can be read.
namespace {

// Gives "(none)" when the row, its child or the text component is missing, so a comparison fails
// with a readable value instead of a null dereference.
std::string TextOf(const LevelApp& app, std::string_view row, std::string_view child) {
    GameObject* object = app.engine.Find(row);
    GameObject* label = object ? object->Find(child) : nullptr;
    const auto* text = label ? label->GetComponent<UI::TextBase>() : nullptr;
    return text ? text->GetText() : "(none)";
}

// Throws when the picker is missing, because a reference cannot stand for "none"; the test
// framework reports the exception as a failure.
SelectOptionListPanel& UnitList(const LevelApp& app) {
    GameObject* picker = app.engine.Find("unit");
    if (!picker || !picker->GetComponent<SelectOptionListPanel>()) {
        throw std::runtime_error("no unit picker");
    }
    return *picker->GetComponent<SelectOptionListPanel>();
}

} // namespace

TEST(Pickers, ALanguageChangeRebuildsTheUnitListAndTheLabels) {
    LevelApp app;
    app.Start();
    app.Tap("menuButton");
    app.Run(0.6);
    app.Tap("unitButton");
    app.Run(0.6);
    SelectOptionListPanel& units = UnitList(app);
    EXPECT_EQ(units.Options(),
              (std::vector<std::string>{"Degrees", "Percent", "Millimetres per metre", "Inches per foot"}));
    // The highlight is left different from the confirmed unit on purpose, so that the language
    // change below can show which of the two the rebuilt list goes back to.
    app.Tap("option.2"); // a highlight, not confirmed
    EXPECT_EQ(units.Selected(), "Millimetres per metre");
    EXPECT_EQ(units.Confirmed(), "Degrees");

    auto* service = app.engine.GetModule<LocalizationService>();
    ASSERT_NE(service, nullptr);
    // No frame runs between this call and the checks, so the list and the labels have to be
    // rebuilt within the call itself.
    service->SetSelectedLocale(*service->FindLocale("pl"));
    EXPECT_EQ(units.Options(), (std::vector<std::string>{"Stopnie", "Procenty", "Milimetry na metr", "Cale na stopę"}));
    EXPECT_EQ(units.Selected(), "Stopnie") << "the unit in force is highlighted again";
    EXPECT_EQ(units.Confirmed(), "Stopnie");
    EXPECT_EQ(TextOf(app, "unitButton", "Value"), "Stopnie");
    EXPECT_EQ(TextOf(app, "unitButton", "Label"), "Jednostka");
    EXPECT_EQ(TextOf(app, "languageButton", "Value"), "Polski");
    // Only the words change with the language; the unit in force must not.
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::Degree);
}

TEST(Pickers, TheSignalRowShowsTheModeInForceInTheSelectedLanguage) {
    LevelApp app;
    app.Start();
    app.Tap("menuButton");
    app.Run(0.6);
    EXPECT_EQ(TextOf(app, "feedbackRow", "Value"), "Off");
    app.Tap("feedbackRow");
    app.Run(0.6);
    // Options are numbered from 0, so this is the third: sound and vibration. The tap only
    // highlights it, and the mode changes with the confirm.
    app.Tap("option.2");
    app.Tap("pickerConfirm");
    app.Run(0.6);
    EXPECT_EQ(LevelFeedback::Mode(), FeedbackMode::SoundAndVibration);
    EXPECT_EQ(TextOf(app, "feedbackRow", "Value"), "Sound and vibration");

    auto* service = app.engine.GetModule<LocalizationService>();
    ASSERT_NE(service, nullptr);
    service->SetSelectedLocale(*service->FindLocale("uk"));
    EXPECT_EQ(TextOf(app, "feedbackRow", "Value"), "Звук і вібрація");
    EXPECT_EQ(TextOf(app, "feedbackRow", "Label"), "Сигнал рівня");
    const auto* list = app.engine.Find("feedback")->GetComponent<SelectOptionListPanel>();
    EXPECT_EQ(list->Options(), (std::vector<std::string>{"Вимкнено", "Звук", "Звук і вібрація"}));
    EXPECT_EQ(list->Confirmed(), "Звук і вібрація");
}

TEST(Pickers, TheLevelShowsTheUnitSuffixExceptForDegrees) {
    LevelApp app;
    app.Start();
    GameObject* suffix = app.engine.Find("UnitDisplay");
    ASSERT_NE(suffix, nullptr);
    EXPECT_FALSE(suffix->ActiveSelf());
    for (const auto& [unit, shown] : {std::pair{SlopeUnit::Percent, "%"}, std::pair{SlopeUnit::InchPerFeet, "in/ft"}}) {
        // Set without the picker and read back without a frame in between: the suffix must follow
        // the change at once.
        LevelManager::SetSlopeUnit(unit);
        EXPECT_TRUE(suffix->ActiveSelf());
        EXPECT_EQ(TextOf(app, "UnitDisplay", "Suffix"), shown);
    }
    LevelManager::SetSlopeUnit(SlopeUnit::Degree);
    EXPECT_FALSE(suffix->ActiveSelf());
}

namespace {

// Holds references into the app's objects, so it must not outlive the LevelApp it was taken from.
struct SliderRow {
    GameObject& track;
    GameObject& value;
    UI::ScrollRect& scroll;
};

// Expects a started app with the settings closed and leaves them open. The wait comes before the
// lookups, so that positions read from the row are those of the opened screen.
SliderRow OpenSlider(LevelApp& app) {
    app.Tap("menuButton");
    app.Run(0.6);
    GameObject* track = app.engine.Find("calcTimeSlider");
    GameObject* row = app.engine.Find("CalcTime");
    UI::ScrollRect* scroll = nullptr;
    // Climbs from the row through its parents to the nearest scroll view, the one that would
    // compete with the slider for a drag.
    for (GameObject* o = row; o && !scroll; o = o->Parent()) {
        scroll = o->GetComponent<UI::ScrollRect>();
    }
    if (!track || !row || !scroll) {
        throw std::runtime_error("no averaging-time slider in a scroll view");
    }
    return {*track, *row->Find("Value"), *scroll};
}

// Turns a fraction of the track's width, 0 at the left edge and 1 at the right, into a screen
// point at half its height.
Vector2 Along(GameObject& track, float fraction) {
    const Rect r = UI::RectTransform::Of(track).ScreenRect();
    return {r.x + r.width * fraction, r.Center().y};
}

} // namespace

TEST(Pickers, TheAveragingTimeSlidesSidewaysWithTheListStillAndGrowsItsLabel) {
    LevelApp app;
    app.Start();
    const SliderRow row = OpenSlider(app);
    Input& input = app.engine.GetInput();
    const Vector2 from = Along(row.track, 0.2f);
    input.PushPointer({0, PointerPhase::Down, from});
    app.Step();
    // Ten moves, each measured from the starting point, end 400 to the right and 3 off vertically,
    // so the gesture is plainly sideways.
    for (int i = 1; i <= 10; ++i) {
        input.PushPointer({0, PointerPhase::Move, from + Vector2{40.0f * static_cast<float>(i), 3}});
        app.Step();
    }
    EXPECT_FALSE(row.scroll.Enabled()) << "the list keeps still while the value slides";
    EXPECT_GT(row.value.LocalScale().x, 1.2f);
    // Released where the last move ended, so lifting the finger adds no movement of its own.
    input.PushPointer({0, PointerPhase::Up, from + Vector2{400, 3}});
    app.Step();
    EXPECT_TRUE(row.scroll.Enabled());
    const float slid = AccelerometerQueue::CalcTime();
    EXPECT_GT(slid, 0.8f);
    // Compared with the slider's own formatting of the stored value, so the check holds whatever
    // exact time the drag reached on this screen.
    EXPECT_EQ(row.value.GetComponent<UI::TextBase>()->GetText(), CalcTimeSlider::ValueText(slid));
    app.Run(0.6);
    EXPECT_FLOAT_EQ(row.value.LocalScale().x, 1.0f) << "back to its size once the slide ends";
}

TEST(Pickers, ATapOnTheTrackSetsTheAveragingTimeAtTheRelease) {
    LevelApp app;
    app.Start();
    const SliderRow row = OpenSlider(app);
    Input& input = app.engine.GetInput();
    // Press and release at the same point, with a frame between them, so the change can be pinned
    // on the release.
    input.PushPointer({0, PointerPhase::Down, Along(row.track, 0.9f)});
    app.Step();
    EXPECT_FLOAT_EQ(AccelerometerQueue::CalcTime(), 0.4f) << "a press alone moves nothing";
    input.PushPointer({0, PointerPhase::Up, Along(row.track, 0.9f)});
    app.Step();
    EXPECT_GT(AccelerometerQueue::CalcTime(), 1.6f);
    EXPECT_TRUE(row.scroll.Enabled());
    // A short wait samples the enlargement while it plays; the longer one below lets it finish.
    app.Run(0.1);
    EXPECT_GT(row.value.LocalScale().x, 1.0f) << "a tap plays the enlargement briefly";
    app.Run(0.6);
    EXPECT_FLOAT_EQ(row.value.LocalScale().x, 1.0f);
}
