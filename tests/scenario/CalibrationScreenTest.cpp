/*
 * Drives the running app with poses, taps and Back presses, lets time pass, then reads back the
 * tutorial's state, the button, the popup and the slot in CalibrationManager. Open starts the
 * procedure, Hold settles a pose, Measure presses and waits, and ReachState repeats the last two
 * from state 0 to the state wanted. States 0 and 1 wait for the face-up pair, 2 and 3 for the edge
 * pair, and 4 is the end. The waits must outlast the app's own delays, or a check reads a state
 * that has not arrived yet.
 */
#include "LevelApp.h"

#include "calibration/CalibrationSwitchButton.h"
#include "calibration/CalibrationTutorial.h"
#include "calibration/TutorialAnimationsControler.h"
#include "platform/core/GameObject.h"
#include "platform/sensors/SimulatedPhone.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"
#include "sensing/CalibrationManager.h"
#include "ui/InfoPopup.h"
#include "ui/MenuController.h"
#include "ui/UIScreen.h"

#include <gtest/gtest.h>

#include <string>

// The calibration screen in the whole app, in this process: the procedure's gates on the
// phone's pose, the edge lock, the reset, the close veto and the slot switch.
namespace {

using Platform::SimulatedPhone;
using Platform::Vector3;

constexpr int kFaceUp = SimulatedPhone::FaceUp;

// Gravity on a surface tilted by 0.6° and -0.4°, so the gates are tried near each pose and not
// exactly in it. The tilt stays with the surface; turned puts the phone the other way round on it,
// which is how the second pose of a pair differs from the first.
Vector3 Pose(int edge, bool turned = false) {
    SimulatedPhone phone;
    phone.SetTilt(0.6f, -0.4f);
    phone.StandOn(edge);
    if (turned) {
        phone.TurnRound();
    }
    return phone.Gravity();
}

// GoogleTest builds a new fixture, and so a new LevelApp, for each test. The accessors look their
// objects up again at each call and dereference them unchecked, so they need app.Start() to have
// run.
class CalibrationScreenTest : public ::testing::Test {
protected:
    void SetUp() override { app.Start(); }

    CalibrationTutorial& Tutorial() const {
        return *MenuController::Instance->calibrationTutorial->GetGameObject().GetComponent<CalibrationTutorial>();
    }
    TutorialAnimationsControler& Animations() const {
        return *app.engine.Find("Figure")->GetComponent<TutorialAnimationsControler>();
    }
    bool MeasureEnabled() const {
        return app.engine.Find("measureButton")->GetComponent<Platform::UI::Button>()->Interactable();
    }
    bool CalibrationOpen() const { return MenuController::Instance->calibrationTutorial->GetGameObject().ActiveSelf(); }
    // A hidden popup reads as an empty string, so matching a message also proves that it is
    // showing.
    std::string Popup() const { return InfoPopup::Instance->IsVisible() ? InfoPopup::Instance->Message() : ""; }
    std::string Correction(const char* axis) const {
        return app.engine.Find(axis)->Find("Value")->GetComponent<Platform::UI::Text>()->GetText();
    }

    void Open() {
        MenuController::Instance->calibration();
        app.Run(1.0);
    }
    void Hold(int edge, bool turned = false) {
        app.SetPose(Pose(edge, turned));
        app.Run(0.6); // the sensor's window and the orientation's 0.08 s
    }
    // A tap on the button, then the measurement, the pause before the next state and the
    // button's return.
    void Measure() {
        app.Tap("measureButton");
        app.Run(5.4);
    }
    // One frame takes the key in. Callers add their own wait, since the time between two requests
    // decides whether the screen closes.
    void Back() {
        app.engine.GetInput().PushKeyDown(Platform::Key::Back);
        app.Step();
    }
    // Measures in the poses of the procedure until it is in state.
    void ReachState(int state, int edge = 1) {
        // Entry s is the pose that state s needs, so the procedure must be at state 0 when this is
        // called. For state 2 it measures face up and face up turned round, then stops; for state
        // 0 it measures nothing. The edge matters only from state 3 on.
        const std::pair<int, bool> poses[] = {{kFaceUp, false}, {kFaceUp, true}, {edge, false}, {edge, true}};
        for (int s = 0; s < state; ++s) {
            Hold(poses[s].first, poses[s].second);
            Measure();
            ASSERT_EQ(Tutorial().State(), s + 1);
        }
    }

    LevelApp app{Pose(kFaceUp)};
};

TEST_F(CalibrationScreenTest, FaceUpStatesTakeMeasurementsOnlyWhileThePhoneLiesFaceUp) {
    Open();
    EXPECT_TRUE(MeasureEnabled());
    Hold(2);
    EXPECT_FALSE(MeasureEnabled()) << "standing, the face-up measurement cannot start";
    // Not Hold, whose 0.6 s would be long enough for the pose to count.
    app.SetPose(Pose(kFaceUp));
    app.Run(0.05);
    app.SetPose(Pose(2));
    app.Run(0.3);
    EXPECT_FALSE(MeasureEnabled()) << "a pose of less than 0.08 s does not count";
    ReachState(1);
    Hold(3);
    EXPECT_FALSE(MeasureEnabled());
    Hold(kFaceUp, true);
    EXPECT_TRUE(MeasureEnabled());
}

TEST_F(CalibrationScreenTest, TheEdgeFollowsThePhoneUntilThePressAndIsLockedAfterIt) {
    Open();
    ReachState(2);
    Hold(kFaceUp);
    EXPECT_TRUE(Animations().IsBlinking());
    EXPECT_FALSE(MeasureEnabled());
    Hold(1);
    EXPECT_EQ(Animations().ChoosenFade(), 1);
    EXPECT_TRUE(MeasureEnabled());
    Hold(3);
    EXPECT_EQ(Animations().ChoosenFade(), 3);
    EXPECT_TRUE(MeasureEnabled());
    app.Tap("measureButton");
    // Moves to another edge right after the press. These 0.6 s and the next 5.0 s make 5.6 s, a
    // little over the 5.4 s that Measure waits, so the measurement is over when the state is read.
    Hold(0);
    app.Run(5.0);
    ASSERT_EQ(Tutorial().State(), 3);
    EXPECT_EQ(Tutorial().SideChoosen(), 3) << "the edge stays the one of the press";
    EXPECT_FALSE(MeasureEnabled()) << "on another edge the second measurement cannot start";
    Hold(3, true);
    EXPECT_TRUE(MeasureEnabled());
    Measure();
    EXPECT_EQ(Tutorial().State(), 4);
    EXPECT_EQ(CalibrationManager::Side(), 3);
    EXPECT_FALSE(app.engine.Find("measureButton")->GetComponent<Platform::UI::CanvasGroup>()->BlocksRaycasts)
        << "after the last measurement the button stays hidden";
}

TEST_F(CalibrationScreenTest, ResetClearsTheSlotAndStartsAgainFromAnyState) {
    for (int state = 0; state <= 4; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        Open();
        ReachState(state);
        // Gives the reset something to clear: with state 0 nothing has been measured, and the
        // zeros expected below could be there already.
        CalibrationManager::SetCalibrationVector({1, 2, 3});
        CalibrationManager::Save();
        app.Tap("calibrationReset");
        EXPECT_EQ(Tutorial().State(), 0);
        EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0, 0, 0}));
        EXPECT_EQ(CalibrationManager::Side(), CalibrationManager::ResetSide);
        for (const char* axis : {"AxisX", "AxisY", "AxisZ"}) {
            EXPECT_EQ(Correction(axis), "0.0°");
        }
        app.Run(0.3);
        EXPECT_EQ(Popup(), "Calibration cleared");
        EXPECT_EQ(app.engine.Find("measureButton")->Find("Caption")->GetComponent<Platform::UI::Text>()->GetText(),
                  "Start");
        app.Run(3.0); // the popup goes
        // The reset has put the procedure back to state 0, where one request is enough to close,
        // so the next pass can open the screen anew.
        MenuController::Instance->closeScreen();
        app.Run(1.0);
    }
}

TEST_F(CalibrationScreenTest, InTheMiddleOfTheProcedureClosingNeedsASecondRequestWithinASecond) {
    Open();
    Back();
    app.Run(1.0);
    EXPECT_FALSE(CalibrationOpen()) << "before the first measurement one request closes";
    Open();
    ReachState(1);
    Back();
    app.Run(0.3);
    EXPECT_TRUE(CalibrationOpen());
    EXPECT_EQ(Popup(), "Press back again to stop calibrating");
    // With the 0.3 s before it, this makes 1.3 s since the first request, past the one-second
    // window. The last Back comes only 0.3 s after the one before it, and closes.
    app.Run(1.0);
    Back();
    app.Run(0.3);
    EXPECT_TRUE(CalibrationOpen()) << "a request after the window is a first one again";
    Back();
    app.Run(1.0);
    EXPECT_FALSE(CalibrationOpen());
}

TEST_F(CalibrationScreenTest, ReopeningStartsAgainAndKeepsWhatWasSaved) {
    Open();
    ReachState(3);
    const Vector3 saved = CalibrationManager::CalibrationVector();
    // In state 3 the edge pair is half measured, so the slot still holds the face-up pair's
    // result, marked by side 4. The edge's own number is there only once state 4 is reached.
    EXPECT_EQ(CalibrationManager::Side(), 4);
    Back();
    app.Run(0.2);
    Back();
    app.Run(1.0);
    ASSERT_FALSE(CalibrationOpen());
    Open();
    EXPECT_EQ(Tutorial().State(), 0);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), saved);
    EXPECT_EQ(CalibrationManager::Side(), 4);
}

TEST_F(CalibrationScreenTest, CorrectionsBeyondTenDegreesAreKeptButShownAsTen) {
    // Shown with one decimal and a limit of ten: 9.991 rounds to 10.0, -12.5 is cut to -10.0 and
    // 0.04 rounds to 0.0.
    CalibrationManager::SetCalibrationVector({9.991f, -12.5f, 0.04f});
    Open();
    EXPECT_EQ(Correction("AxisX"), "10.0°");
    EXPECT_EQ(Correction("AxisY"), "-10.0°");
    EXPECT_EQ(Correction("AxisZ"), "0.0°");
    EXPECT_EQ(CalibrationManager::CalibrationVector().y, -12.5f);
}

TEST_F(CalibrationScreenTest, TheSwitchIsDimmedAndInertWhileTheSecondSlotIsOff) {
    Platform::GameObject& control = *app.engine.Find("calibrationSwitch");
    const auto* group = control.GetComponent<Platform::UI::CanvasGroup>();
    // Slot 1 is chosen before the second slot is turned off. With slot 0 the first icon would be
    // right anyway, and the check that it shows whatever the slot would prove nothing.
    CalibrationManager::SetCalibrationIndex(1);
    CalibrationManager::SetIsSecondaryCalibrationEnabled(false);
    app.Tap("calibrationSwitch");
    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 1) << "the tap does nothing";
    EXPECT_FLOAT_EQ(group->Alpha, 0.4f);
    EXPECT_TRUE(control.Find("Icon")->ActiveSelf()) << "the first icon, whatever the slot";
    EXPECT_FALSE(control.Find("SecondIcon")->ActiveSelf());

    app.Tap("menuButton");
    app.Run(1.0);
    const Platform::GameObject& mark = *app.engine.Find("secondCalibrationToggle")->Find("Checkmark");
    EXPECT_FLOAT_EQ(mark.LocalScale().x, 0.5f) << "an unticked box keeps its mark shrunk away";
    app.Tap("secondCalibrationToggle");
    EXPECT_TRUE(CalibrationManager::IsSecondaryCalibrationEnabled());
    app.Run(0.3);
    EXPECT_FLOAT_EQ(mark.LocalScale().x, 1.0f) << "the mark swells in with the tick";
    app.Tap("settingsClose");
    app.Run(1.0);
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    EXPECT_TRUE(control.Find("SecondIcon")->ActiveSelf()) << "now the icon of the slot in force";
    app.Tap("calibrationSwitch");
    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 0);
    EXPECT_TRUE(control.Find("Icon")->ActiveSelf());
}

TEST_F(CalibrationScreenTest, TheLevelsCalibrationControlsLieOnScreenAboveItsBottomEdge) {
    for (const char* name : {"calibrationSwitch", "referenceButton"}) {
        const Platform::Rect r = Platform::UI::RectTransform::Of(*app.engine.Find(name)).ScreenRect();
        // Here y counts up from the bottom of the screen, so y + height is the control's upper
        // edge.
        EXPECT_GT(r.y, 0.0f) << name;
        EXPECT_LT(r.y + r.height, 400.0f) << name << " sits in the bottom bar";
        EXPECT_GT(r.x, 0.0f) << name;
        EXPECT_LT(r.x + r.width, 1080.0f) << name;
    }
}

TEST_F(CalibrationScreenTest, TheSecondSlotRowFlipsTheToggle) {
    app.Tap("menuButton");
    app.Run(1.0);
    // The second tap matters: a row that could only switch on would pass the first check.
    app.Tap("secondCalibrationRow");
    EXPECT_TRUE(CalibrationManager::IsSecondaryCalibrationEnabled());
    app.Tap("secondCalibrationRow");
    EXPECT_FALSE(CalibrationManager::IsSecondaryCalibrationEnabled());
}

} // namespace
