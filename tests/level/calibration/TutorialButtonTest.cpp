/*
 * Follows one measurement of the tutorial button from press to result. A press hides the button's
 * face for 0.2 s, then samples are gathered until more than 4 s have passed, and the mean goes to
 * the OnCalculated subscribers; 0.6 s later the button returns, unless nobody is subscribed or
 * isEnd was set. Init stops whatever is going on and shows the button again. The fixture feeds a
 * constant pose, so the expected mean is known, and collects the results in means.
 */
#include "calibration/TutorialButton.h"

#include "level/sensing/SensingScene.h"
#include "platform/core/GameObject.h"
#include "sensing/AccelerometerQueue.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Frames of a quarter second add up exactly, so the 4 s boundary can be hit on the dot.
constexpr float kQuarter = 0.25f;

class TutorialButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&](Platform::GameObject& level) { button = &level.AddComponent<TutorialButton>(); });
        scene.Hold(pose);
        button->Init();
        Subscribe();
    }
    void Subscribe() {
        // Registered under this as its key, so that a test can take it off again with
        // Remove(this).
        button->OnCalculated.Add(this, [this](Vector2 mean) { means.push_back(mean); });
    }
    void Frame(float dt = kQuarter) { scene.Frame({{pose, dt}}, dt); }
    // A press, then frames until sampling has begun.
    void StartMeasuring() {
        button->buttonPressed();
        // One frame of 0.25 s is longer than the 0.2 s wait, so sampling has begun when it ends.
        Frame(); // the face change waits 0.2 s
        ASSERT_TRUE(button->IsBufforing());
    }

    SensingScene scene;
    TutorialButton* button = nullptr;
    Vector3 pose{0, -0.0174524f, -0.9998477f}; // the top edge raised by 1°
    std::vector<Vector2> means;
};

TEST_F(TutorialButtonTest, FourSecondsExactlyDoNotEndTheMeasurementTheNextFrameDoes) {
    StartMeasuring();
    // 16 × 0.25 s = 4.0 s; the frame after the loop brings it to 4.25 s.
    for (int i = 0; i < 16; ++i) {
        Frame();
    }
    EXPECT_TRUE(button->IsBufforing()) << "4.0 s of samples is not yet more than 4 s";
    EXPECT_TRUE(means.empty());
    Frame();
    ASSERT_EQ(means.size(), 1u);
    EXPECT_FALSE(button->IsBufforing());
    // The result is in degrees: asin(0.0174524) is 1°, with x for the raised top edge and y for
    // the sideways tilt.
    EXPECT_NEAR(means[0].x, 1.0f, 1e-3f);
    EXPECT_NEAR(means[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(button->MeanVector().y, pose.y, 1e-6f);
}

TEST_F(TutorialButtonTest, OneLongFrameEndsTheMeasurementWithItsOneSample) {
    StartMeasuring();
    Frame(4.5f);
    ASSERT_EQ(means.size(), 1u);
    EXPECT_NEAR(means[0].x, 1.0f, 1e-3f);
}

TEST_F(TutorialButtonTest, PressesWhileHidingOrMeasuringStartNothing) {
    button->buttonPressed();
    button->buttonPressed(); // within the 0.2 s of hiding
    Frame();
    button->buttonPressed(); // while measuring
    // 17 × 0.25 s = 4.25 s, just enough for one measurement. A press that started another would
    // deliver a second mean or delay the first.
    for (int i = 0; i < 17; ++i) {
        Frame();
    }
    EXPECT_EQ(means.size(), 1u);
    EXPECT_FALSE(button->IsButtonOn());
    Frame(0.6f);
    EXPECT_TRUE(button->IsButtonOn()) << "the button comes back 0.6 s after the mean";
}

TEST_F(TutorialButtonTest, WithoutSubscribersTheEndOnlyFillsTheBar) {
    button->OnCalculated.Remove(this);
    StartMeasuring();
    Frame(4.5f);
    // Longer than the 0.6 s after which the button would normally be back.
    Frame(1.0f);
    EXPECT_FALSE(button->IsButtonOn()) << "nobody took the mean, so the button does not return";
    EXPECT_FALSE(button->IsBufforing());
}

TEST_F(TutorialButtonTest, AfterTheEndTheButtonStaysHiddenUntilInit) {
    // The key differs from the fixture's own, so both subscribers stay registered. isEnd is set
    // inside the callback, early enough to stop the button's return.
    button->OnCalculated.Add({this, 1}, [this](Vector2) { button->isEnd = true; });
    StartMeasuring();
    Frame(4.5f);
    Frame(1.0f);
    EXPECT_FALSE(button->IsButtonOn());
    button->Init();
    EXPECT_TRUE(button->IsButtonOn());
    EXPECT_FALSE(button->isEnd);
}

TEST_F(TutorialButtonTest, InitDuringAMeasurementStopsItAndCancelsTheFaceChange) {
    StartMeasuring();
    Frame();
    button->Init();
    EXPECT_FALSE(button->IsBufforing());
    EXPECT_TRUE(button->IsButtonOn());
    // More than a full measurement's time: sampling that was still running would deliver its mean
    // here.
    Frame(5.0f);
    EXPECT_TRUE(means.empty());
}

} // namespace
