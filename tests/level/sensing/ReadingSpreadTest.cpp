/*
 * Checks the spread of the angle readings over the last second and the hold that freezes a reading
 * together with its spread. The fixture adds both components behind the sensor queue and feeds one
 * sample per frame, so a number of frames stands for a time: 60 are one second. Tests first fill
 * that window with a known pattern and then change the pose, the calibration or the hold.
 */
#include "level/sensing/SensingScene.h"

#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelManager.h"
#include "sensing/ReadingHold.h"
#include "sensing/ReadingSpread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Vector3;

namespace {

class ReadingSpreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([](Platform::GameObject& level) {
            level.AddComponent<ReadingSpread>();
            level.AddComponent<ReadingHold>();
        });
        // Instance is there only once the scene is built, so Load has to follow Build.
        LevelManager::Load(*AccelerometerQueue::Instance);
        AccelerometerQueue::SetCalcTime(0.0f); // each frame's mean is its newest sample
    }
    // Frames of 1/60 s with a sample each, two of top raised a degrees, then two of b. The
    // queue averages a frame's sample with the one before, so its means run a, (a + b) / 2, b,
    // (a + b) / 2: a spread of |b - a| / 2 / sqrt(2).
    void Alternate(float a, float b, int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Frame({{TopRaised(i % 4 < 2 ? a : b), 0.01f}});
        }
    }
    static float Vertical() { return ReadingSpread::Spread(AngleType::Vertical); }

    SensingScene scene;
};

} // namespace

TEST_F(ReadingSpreadTest, IsTheDeviationOfTheLastSecondsMeansAndZeroForAStillReading) {
    // Two seconds fill the window. The means run 1, 2, 3, 2 with average 2, so the variance is (1
    // + 0 + 1 + 0) / 4 = 0.5 and the deviation 0.7071.
    Alternate(1.0f, 3.0f, 120);
    EXPECT_NEAR(Vertical(), 0.7071f, 1e-3f);
    EXPECT_NEAR(ReadingSpread::Spread(AngleType::Center), 0.7071f, 1e-3f);
    EXPECT_EQ(ReadingSpread::Spread(AngleType::Horizontal), 0.0f);
    Alternate(2.0f, 2.0f, 30);
    EXPECT_GT(Vertical(), 0.4f) << "half a second of the wandering is still in the window";
    // 30 + 32 frames exceed the 60 of a second because the first still frame averages 2 with the 3
    // before it; that mean of 2.5 must leave the window too.
    Alternate(2.0f, 2.0f, 32);
    EXPECT_EQ(Vertical(), 0.0f) << "a second later only the still reading is";
}

TEST_F(ReadingSpreadTest, ANewReferenceOrCalibrationMovesTheAnglesNotTheirSpread) {
    Alternate(5.0f, 5.0f, 70);
    CalibrationManager::SetReferenceZeroAngle();
    // Calibrating after the reference is taken makes the angle nonzero. Past readings have to
    // follow the new calibration as well, or the jump would count as spread.
    CalibrationManager::SetCalibrationVector({2, -1, 0});
    scene.Frame({{TopRaised(5.0f), 0.01f}});
    EXPECT_NE(LevelManager::Angle(AngleType::Vertical, true), 0.0f);
    EXPECT_NEAR(Vertical(), 0.0f, 1e-4f);
}

TEST_F(ReadingSpreadTest, AHoldFreezesTheReadingAndItsSpreadUntilReleased) {
    std::vector<std::string> journal;
    const FireRecorder changes(ReadingHold::OnChange, journal, "change");
    ReadingHold::Toggle();
    EXPECT_FALSE(ReadingHold::IsHeld()) << "before the first reading there is nothing to hold";
    Alternate(1.0f, 3.0f, 60);
    const Vector3 reading = AccelerometerQueue::curAcc(true, true);
    const float spread = Vertical();
    ReadingHold::Toggle();
    EXPECT_TRUE(ReadingHold::IsHeld());
    // One and a half seconds at 20 degrees replace the whole window behind the hold, so the spread
    // is 0 at once on release.
    Alternate(20.0f, 20.0f, 90);
    EXPECT_EQ(AccelerometerQueue::curAcc(true, true), reading) << "texts, bubbles and saves read this";
    EXPECT_EQ(Vertical(), spread);
    EXPECT_NEAR(LevelManager::GetVerticalAngle(false, false), 20.0f, 1e-3f) << "raw stays live";
    ReadingHold::Toggle();
    EXPECT_FALSE(ReadingHold::IsHeld());
    EXPECT_NEAR(LevelManager::Angle(AngleType::Vertical, true), 20.0f, 1e-3f);
    EXPECT_EQ(Vertical(), 0.0f) << "the window went on while held";
    // The refused first toggle fires nothing; the two entries are the hold and the release.
    EXPECT_EQ(journal, (std::vector<std::string>{"change", "change"}));
}
