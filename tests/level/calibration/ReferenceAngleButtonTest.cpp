/*
 * Checks that a short press on the button stores the pose being held as the zero, and that a hold
 * of more than one second sets the zero to straight down instead. The fixture puts a button and
 * the component under test on one object, holds a tilted pose, and plays the pointer's part by
 * hand: OnPointerDown, some frames, then Release. The result is read through CalibrationManager's
 * static calls, so the hold test first stores a known value of its own.
 */
#include "calibration/ReferenceAngleButton.h"

#include "level/sensing/SensingScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "sensing/CalibrationManager.h"

#include <gtest/gtest.h>

using Platform::Vector3;

namespace {

// Quarter-second frames add up exactly, so a hold can last exactly one second of game time.
constexpr float kQuarter = 0.25f;
// A unit vector 30° away from kDown: sin 30° = 0.5 and cos 30° = 0.8660254.
const Vector3 kTilted{0, -0.5f, -0.8660254f};
const Vector3 kDown{0, 0, -1};

class ReferenceAngleButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&](Platform::GameObject& level) {
            Platform::GameObject& object = level.AddChild("referenceButton");
            button = &object.AddComponent<Platform::UI::Button>();
            reference = &object.AddComponent<ReferenceAngleButton>();
        });
        scene.Hold(kTilted);
    }
    // scene is declared before data and so is built first; data can then take its event system
    // from the scene's engine.
    ReferenceAngleButtonTest() : data(scene.engine.AddModule<Platform::UI::EventSystem>(scene.engine)) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Frame({{kTilted, kQuarter}}, kQuarter);
        }
    }
    // The release, and the click the button reports after it.
    void Release() {
        reference->OnPointerUp(data);
        button->OnClick.Fire();
    }

    SensingScene scene;
    Platform::UI::Button* button = nullptr;
    ReferenceAngleButton* reference = nullptr;
    Platform::UI::PointerEventData data;
};

TEST_F(ReferenceAngleButtonTest, ATapSetsTheReferenceToThePresentPose) {
    reference->OnPointerDown(data);
    Frames(1);
    Release();
    EXPECT_EQ(CalibrationManager::ZeroedVector(), kTilted);
}

TEST_F(ReferenceAngleButtonTest, AHoldOfExactlyOneSecondDoesNotResetTheNextFrameDoes) {
    CalibrationManager::SetZeroedVector(kTilted);
    reference->OnPointerDown(data);
    // 4 × 0.25 s = 1.0 s, which only equals the limit; the fifth frame makes it 1.25 s and passes
    // it.
    Frames(4);
    EXPECT_EQ(CalibrationManager::ZeroedVector(), kTilted) << "1.0 s is not more than the hold time";
    Frames(1);
    EXPECT_EQ(CalibrationManager::ZeroedVector(), kDown) << "reset while the finger is still down";
    Release();
    EXPECT_EQ(CalibrationManager::ZeroedVector(), kDown) << "the release after a hold sets nothing";

    // This press lasts 0.25 s and must count as a tap. If the earlier hold left its time or its
    // mark behind, the zero would stay at kDown.
    reference->OnPointerDown(data);
    Frames(1);
    Release();
    EXPECT_EQ(CalibrationManager::ZeroedVector(), kTilted) << "each press starts afresh";
}

} // namespace
