/*
 * Checks that calibration, reference and display settings come back after a restart, and that a
 * steady sensor stream ends up as the right text. A restart is played by destroying one scene and
 * launching another on the same database file in a temporary directory. The last test uses no such
 * file and runs the headless backend with a constant source instead of pushing samples by hand.
 */
#include "level/sensing/SensingScene.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/sensors/ConstantSource.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using Platform::Vector3;
namespace fs = std::filesystem;

namespace {

// A level scene on a settings database that outlives it, as the app across restarts.
class SensingRestart : public ::testing::Test {
protected:
    SensingRestart() {
        // mkdtemp overwrites the six X in place with a unique suffix, so it needs a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "spirit-sensing-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    // A test's local scenes are destroyed before the fixture, so no scene is using the database
    // when its directory goes.
    ~SensingRestart() override { fs::remove_all(dir); }

    std::unique_ptr<SensingScene> Launch() {
        auto scene = std::make_unique<SensingScene>();
        // The store has to be in place before Build, in which the components wake.
        scene->engine.SetSettingsStore(std::make_unique<Platform::SqliteSettingsStore>(dir / "settings.db"));
        scene->Build();
        LevelManager::Load(*AccelerometerQueue::Instance); // as the record store does at its creation
        return scene;
    }

    fs::path dir;
};

} // namespace

TEST_F(SensingRestart, CalibrationSlotsReferenceAndDisplaySettingsSurvive) {
    {
        // The inner block ends the first scene before the second one is launched on the same file.
        auto scene = Launch();
        CalibrationManager::SetCalibrationVector({1.5f, -0.75f, 0});
        CalibrationManager::SetSide(4);
        CalibrationManager::Save(); // slot 0, x and y only
        CalibrationManager::SetIsSecondaryCalibrationEnabled(true);
        // Choosing a slot brings in that slot's own vector and side, so the index has to be set
        // before the values meant for it.
        CalibrationManager::SetCalibrationIndex(1);
        CalibrationManager::SetCalibrationVector({0.25f, 0.5f, 0});
        CalibrationManager::SetSide(4);
        CalibrationManager::Save();
        // The side decides which axes Save writes. Starting from the current vector changes z
        // alone, and slot 1 ends up as {0.25, 0.5, -2.5} from two saves.
        Vector3 withZ = CalibrationManager::CalibrationVector();
        withZ.z = -2.5f;
        CalibrationManager::SetCalibrationVector(withZ);
        CalibrationManager::SetSide(3);
        CalibrationManager::Save(); // slot 1, then z on the left edge
        scene->Hold({0.1f, -0.2f, -0.95f});
        CalibrationManager::SetReferenceZeroAngle();
        LevelManager::SetSlopeUnit(SlopeUnit::MillimeterPerMeter);
        LevelManager::SetDisplayFormat("F2");
    }
    auto scene = Launch();
    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 1);
    EXPECT_TRUE(CalibrationManager::IsSecondaryCalibrationEnabled());
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0.25f, 0.5f, -2.5f}));
    EXPECT_EQ(CalibrationManager::Side(), 3);
    const Vector3 reference = CalibrationManager::ZeroedVector();
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::MillimeterPerMeter);
    EXPECT_EQ(LevelManager::DisplayFormat(), "F2");

    // The reference was taken with slot 1 in force; this pose reads as level again.
    scene->Hold({0.1f, -0.2f, -0.95f});
    EXPECT_EQ(AccelerometerQueue::curAcc(true, false), reference);
    // No degree sign and two decimals: the restored unit and format are both in use.
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Center), "0.00");

    CalibrationManager::SetCalibrationIndex(0);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{1.5f, -0.75f, 0}));
    EXPECT_EQ(CalibrationManager::Side(), 4);
    // Each slot has its own vector and side, but the reference is shared and stays when the slot
    // changes.
    EXPECT_EQ(CalibrationManager::ZeroedVector(), reference);
}

TEST_F(SensingRestart, AveragingTimeSurvives) {
    {
        auto scene = Launch();
        scene->Frame({});
        // 1.25 is exact in binary, so the restored value can be compared with EXPECT_EQ.
        AccelerometerQueue::SetCalcTime(1.25f);
    }
    auto scene = Launch();
    scene->Frame({});
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 1.25f);
}

// The whole path from a steady sensor stream to the text a readout shows.
TEST(SensingHeadless, SteadyPhoneReadsItsTilt) {
    SensingScene scene;
    scene.Build();
    LevelManager::Load(*AccelerometerQueue::Instance);
    Platform::ConstantSource phone(TopRaised(12.34f), 100);
    Platform::HeadlessBackend backend(scene.engine, 60, &phone);
    backend.RunFor(1.0);

    EXPECT_NEAR(AccelerometerQueue::Instance->Events().size(), 40, 1); // 0.4 s of 100 Hz samples
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Vertical), "12.3°");
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Horizontal), "0.0°");
    EXPECT_FALSE(LevelManager::IsLevel(AngleType::Vertical));

    CalibrationManager::SetReferenceZeroAngle();
    EXPECT_TRUE(LevelManager::IsLevel(AngleType::Vertical));
    phone.SetGravity(TopRaised(13.34f));
    // One second is longer than the 0.4 s window, so no sample of the old pose is left and the
    // reading is 13.34 - 12.34 = 1.0.
    backend.RunFor(1.0);
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Vertical), "1.0°");
}
