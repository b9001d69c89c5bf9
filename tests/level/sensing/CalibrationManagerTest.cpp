#include "level/sensing/CaseName.h"
#include "level/sensing/SensingScene.h"

#include "platform/core/LogCapture.h"
#include "platform/core/MemorySettingsStore.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Platform::Vector3;

namespace {

Vector3 Stored(const Platform::SettingsStore& store, const std::string& key) {
    return {store.GetFloat(key + "x", -99), store.GetFloat(key + "y", -99), store.GetFloat(key + "z", -99)};
}

class CalibrationStore : public ::testing::Test {
protected:
    Platform::SettingsStore& Store() { return scene.engine.Settings(); }
    void Seed(const std::string& key, const Vector3& v) {
        Store().SetFloat(key + "x", v.x);
        Store().SetFloat(key + "y", v.y);
        Store().SetFloat(key + "z", v.z);
    }

    SensingScene scene;
    std::vector<std::string> journal;
};

} // namespace

TEST(CalibrationKeys, SlotDigitSitsBetweenBaseAndSuffix) {
    const struct {
        int index;
        const char* angleKey;
        const char* sideKey;
        const char* sensorOffsetKey;
        const char* faceUpTiltKey;
    } cases[] = {{0, "anglePrefs", "sideKey", "sensorOffset", "faceUpTilt"},
                 {1, "anglePrefs1", "sideKey1", "sensorOffset1", "faceUpTilt1"},
                 {12, "anglePrefs12", "sideKey12", "sensorOffset12", "faceUpTilt12"}};
    for (const auto& c : cases) {
        const CalibrationManager::Keys keys = CalibrationManager::GetKeys(c.index);
        EXPECT_EQ(keys.angleKey, c.angleKey);
        EXPECT_EQ(keys.sideKey, c.sideKey);
        EXPECT_EQ(keys.sensorOffsetKey, c.sensorOffsetKey);
        EXPECT_EQ(keys.faceUpTiltKey, c.faceUpTiltKey);
    }
}

TEST_F(CalibrationStore, CreationLoadsTheSlotInForceAndTheReference) {
    Seed("anglePrefs", {1, 2, 3});
    Store().SetInt("sideKey", 0);
    Seed("anglePrefs1", {4, 5, 6});
    Store().SetInt("sideKey1", 2);
    Seed("zeroedAnglePrefs", {0.1f, -0.2f, -0.9f});
    Store().SetInt("calibrationIndex", 1);
    Store().SetInt("enableSecondaryCalibration", 1);
    scene.Build();

    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 1);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{4, 5, 6}));
    EXPECT_EQ(CalibrationManager::Side(), 2);
    EXPECT_TRUE(CalibrationManager::IsSecondaryCalibrationEnabled());
    EXPECT_EQ(CalibrationManager::ZeroedVector(), (Vector3{0.1f, -0.2f, -0.9f}));
}

TEST_F(CalibrationStore, EmptyStoreMeansNoCorrectionAndLoadingWritesNothing) {
    scene.Build();
    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 0);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0, 0, 0}));
    EXPECT_EQ(CalibrationManager::Side(), 7);
    EXPECT_FALSE(CalibrationManager::IsSecondaryCalibrationEnabled());
    EXPECT_EQ(CalibrationManager::ZeroedVector(), (Vector3{0, 0, -1}));
    EXPECT_EQ(CalibrationManager::ZeroedAngle(), Platform::Quaternion::Identity());
    // A store that could not be read must not get the defaults written over it.
    EXPECT_FALSE(Store().HasKey("calibrationIndex"));
    EXPECT_FALSE(Store().HasKey("enableSecondaryCalibration"));
    EXPECT_FALSE(Store().HasKey("anglePrefsx"));
}

TEST_F(CalibrationStore, SaveWritesOnlyTheSlotInForceAndNotifies) {
    Seed("anglePrefs1", {4, 5, 6});
    Store().SetInt("sideKey1", 2);
    scene.Build();
    FireRecorder saved(CalibrationManager::OnCalibrationUpdate, journal, "saved");

    CalibrationManager::SetCalibrationVector({1.5f, -2, 0.25f});
    CalibrationManager::SetSide(3);
    EXPECT_FALSE(Store().HasKey("anglePrefsx")); // in memory until saved
    EXPECT_TRUE(journal.empty());
    CalibrationManager::Save();

    EXPECT_EQ(Stored(Store(), "anglePrefs"), (Vector3{1.5f, -2, 0.25f}));
    EXPECT_EQ(Store().GetInt("sideKey"), 3);
    EXPECT_EQ(Stored(Store(), "anglePrefs1"), (Vector3{4, 5, 6}));
    EXPECT_EQ(Store().GetInt("sideKey1"), 2);
    EXPECT_EQ(journal, std::vector<std::string>{"saved"});
}

TEST_F(CalibrationStore, SwitchingSlotsDropsUnsavedChangesAndLoadsTheOtherSlot) {
    scene.Build();
    CalibrationManager::SetCalibrationVector({1, 2, 3});
    CalibrationManager::SetSide(0);
    CalibrationManager::Save();
    CalibrationManager::SetCalibrationVector({9, 9, 9}); // never saved
    CalibrationManager::SetSide(1);

    CalibrationManager::SetCalibrationIndex(1);
    EXPECT_EQ(Store().GetInt("calibrationIndex"), 1);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0, 0, 0})); // never written
    EXPECT_EQ(CalibrationManager::Side(), 7);

    CalibrationManager::SetCalibrationIndex(0);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{1, 2, 3}));
    EXPECT_EQ(CalibrationManager::Side(), 0);
}

TEST_F(CalibrationStore, ResetClearsOnlyTheSlotInForce) {
    Seed("anglePrefs", {1, 2, 3});
    Store().SetInt("sideKey", 0);
    Seed("anglePrefs1", {4, 5, 6});
    Store().SetInt("sideKey1", 2);
    Seed("sensorOffset", {0.01f, 0.02f, 0.03f});
    Seed("sensorOffset1", {0.04f, 0.05f, 0.06f});
    Seed("faceUpTilt1", {0, 0.01f, 0});
    Seed("zeroedAnglePrefs", {0, -1, 0});
    Store().SetInt("calibrationIndex", 1);
    scene.Build();
    FireRecorder saved(CalibrationManager::OnCalibrationUpdate, journal, "saved");

    CalibrationManager::ResetCalibration();
    EXPECT_EQ(Stored(Store(), "anglePrefs1"), (Vector3{0, 0, 0}));
    EXPECT_EQ(Store().GetInt("sideKey1"), 7);
    EXPECT_EQ(CalibrationManager::MeasuredError(), std::nullopt);
    for (const char* key :
         {"sensorOffset1x", "sensorOffset1y", "sensorOffset1z", "faceUpTilt1x", "faceUpTilt1y", "faceUpTilt1z"}) {
        EXPECT_FALSE(Store().HasKey(key)) << key;
    }
    EXPECT_EQ(Stored(Store(), "sensorOffset"), (Vector3{0.01f, 0.02f, 0.03f}));
    EXPECT_EQ(Stored(Store(), "anglePrefs"), (Vector3{1, 2, 3}));
    EXPECT_EQ(Store().GetInt("sideKey"), 0);
    EXPECT_EQ(CalibrationManager::ZeroedVector(), (Vector3{0, -1, 0}));
    EXPECT_EQ(journal, std::vector<std::string>{"saved"});
}

// The measured error is saved beside the angles of the slot in force and loaded with them; the
// queue then subtracts it instead of turning by the angles.
TEST_F(CalibrationStore, MeasuredErrorIsSavedBesideTheAnglesAndCorrectsInsteadOfThem) {
    scene.Build();
    CalibrationManager::SetCalibrationIndex(1);
    CalibrationManager::SetCalibrationVector({1.5f, -2, 0.25f});
    CalibrationManager::SetSide(2);
    CalibrationManager::SetMeasuredError(SensorError{{0.03f, -0.04f, 0.02f}, {0.01f, 0, 0}});
    CalibrationManager::Save();
    EXPECT_EQ(Stored(Store(), "anglePrefs1"), (Vector3{1.5f, -2, 0.25f}));
    EXPECT_EQ(Store().GetInt("sideKey1"), 2);
    EXPECT_EQ(Stored(Store(), "sensorOffset1"), (Vector3{0.03f, -0.04f, 0.02f}));
    EXPECT_EQ(Stored(Store(), "faceUpTilt1"), (Vector3{0.01f, 0, 0}));
    EXPECT_FALSE(Store().HasKey("sensorOffsetx")) << "the other slot keeps none";

    CalibrationManager::SetCalibrationIndex(0);
    EXPECT_EQ(CalibrationManager::MeasuredError(), std::nullopt);
    CalibrationManager::SetCalibrationIndex(1);
    EXPECT_EQ(CalibrationManager::MeasuredError(), (SensorError{{0.03f, -0.04f, 0.02f}, {0.01f, 0, 0}}));
    // Standing upright the face-up tilt plays no part.
    scene.Hold({0.03f, -1.04f, 0.02f});
    ExpectNear(AccelerometerQueue::curAcc(true, false), {0, -1, 0});
}

// A slot written before the error was measured, or whose offset is damaged, is corrected by
// the rotation of its angles exactly as it always was.
TEST_F(CalibrationStore, ASlotWithoutAUsableOffsetTurnsByItsAnglesExactly) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<std::pair<const char*, float>> offsetKeys;
        const char* logged;
    } cases[] = {
        {"AnglesOnly", {}, nullptr},
        {"OffsetWithoutZ", {{"sensorOffsetx", 0.03f}, {"sensorOffsety", 0.01f}}, "sensorOffset"},
        {"OffsetNotFinite", {{"sensorOffsetx", 0.03f}, {"sensorOffsety", kNaN}, {"sensorOffsetz", 0}}, "sensorOffset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::LogCapture log;
        SensingScene old;
        Platform::SettingsStore& store = old.engine.Settings();
        for (const auto& [axis, value] :
             std::vector<std::pair<const char*, float>>{{"x", 1.6f}, {"y", -2.1f}, {"z", 0.7f}}) {
            store.SetFloat(std::string("anglePrefs") + axis, value);
        }
        store.SetInt("sideKey", 1);
        for (const auto& [key, value] : c.offsetKeys) {
            store.SetFloat(key, value);
        }
        old.Build();
        const Vector3 g{0.2f, -0.3f, -0.9f};
        old.Hold(g);
        EXPECT_EQ(CalibrationManager::MeasuredError(), std::nullopt);
        EXPECT_EQ(AccelerometerQueue::curAcc(true, false), CalibrationManager::Rotation({1.6f, -2.1f, 0.7f}, 1) * g);
        EXPECT_EQ(log.Contains("the stored sensor offset \"sensorOffset\" is incomplete or not finite"),
                  c.logged != nullptr);
        for (const auto& [key, value] : c.offsetKeys) {
            EXPECT_TRUE(store.HasKey(key)) << "a damaged offset stays stored";
        }
    }
}

TEST_F(CalibrationStore, EnableFlagPersistsAndNotifiesWithoutTouchingTheSlot) {
    Store().SetInt("calibrationIndex", 1);
    scene.Build();
    FireRecorder enabled(CalibrationManager::OnSecondaryCalibrationEnableUpdate, journal, "enable");
    for (const bool value : {true, false}) {
        CalibrationManager::SetIsSecondaryCalibrationEnabled(value);
        EXPECT_EQ(CalibrationManager::IsSecondaryCalibrationEnabled(), value);
        EXPECT_EQ(Store().GetInt("enableSecondaryCalibration", -1), value ? 1 : 0);
    }
    EXPECT_EQ(CalibrationManager::CalibrationIndex(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"enable", "enable"}));
}

TEST_F(CalibrationStore, ReferenceIsSharedBySlotsAndSurvivesResets) {
    scene.Build();
    scene.Hold({0, -0.6f, -0.8f});
    CalibrationManager::SetReferenceZeroAngle();
    CalibrationManager::SetCalibrationIndex(1);
    CalibrationManager::ResetCalibration();
    CalibrationManager::SetCalibrationIndex(0);
    EXPECT_EQ(CalibrationManager::ZeroedVector(), (Vector3{0, -0.6f, -0.8f}));
    EXPECT_EQ(Stored(Store(), "zeroedAnglePrefs"), (Vector3{0, -0.6f, -0.8f}));

    CalibrationManager::ResetReferenceAngle();
    EXPECT_EQ(CalibrationManager::ZeroedAngle(), Platform::Quaternion::Identity());
    EXPECT_EQ(Stored(Store(), "zeroedAnglePrefs"), (Vector3{0, 0, -1}));
}

namespace {

struct ReferenceCase {
    const char* name;
    Vector3 gravity;
    Vector3 calibration;
};

class ReferencePose : public ::testing::TestWithParam<ReferenceCase> {};

} // namespace

// The pose in which the reference is set reads as level, at the strength of the reading.
TEST_P(ReferencePose, ReadsAsStraightDownAfterSettingTheReference) {
    const ReferenceCase& c = GetParam();
    SensingScene scene;
    scene.Build();
    CalibrationManager::SetCalibrationVector(c.calibration);
    scene.Hold(c.gravity);
    const Vector3 calibrated = AccelerometerQueue::curAcc(true, false);

    CalibrationManager::SetReferenceZeroAngle();
    EXPECT_EQ(CalibrationManager::ZeroedVector(), calibrated); // not normalised
    EXPECT_EQ(Stored(scene.engine.Settings(), "zeroedAnglePrefs"), calibrated);
    ExpectNear(AccelerometerQueue::curAcc(true, true), {0, 0, -calibrated.Magnitude()});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReferencePose,
    ::testing::Values(ReferenceCase{"Tilted", {0.3f, -0.2f, -0.9f}, {0, 0, 0}},
                      ReferenceCase{"TiltedAndCalibrated", {0.3f, -0.2f, -0.9f}, {4, -3, 2}},
                      ReferenceCase{"Upright", {0, -1, 0}, {0, 0, 0}}, ReferenceCase{"FaceDown", {0, 0, 1}, {0, 0, 0}},
                      ReferenceCase{"FaceDownTiltedBy0_05Degrees", {8.55e-4f, 0, 0.98f}, {0, 0, 0}},
                      ReferenceCase{"FaceUpAtTwoG", {0, 0, -2}, {0, 0, 0}}),
    CaseName());

TEST_F(CalibrationStore, FaceDownReferenceIsAHalfTurnAboutAHorizontalAxis) {
    scene.Build();
    CalibrationManager::SetZeroedVector({0, 0, 1});
    const Platform::Quaternion q = CalibrationManager::ZeroedAngle();
    EXPECT_NEAR(q.w, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    ExpectNear(q * Vector3{0, 0, 2}, {0, 0, -2});
}

// A reading without direction (free fall) cannot define a reference: zeroed readings are then
// left unrotated, which is said once in the log rather than on every reading.
TEST_F(CalibrationStore, ZeroLengthReferenceGivesTheIdentityWithOneLogLine) {
    Platform::LogCapture log;
    scene.Build();
    scene.Hold({0, 0, 0});
    CalibrationManager::SetReferenceZeroAngle();
    scene.Hold({0.2f, -0.3f, -0.9f});

    EXPECT_EQ(CalibrationManager::ZeroedAngle(), Platform::Quaternion::Identity());
    EXPECT_EQ(AccelerometerQueue::curAcc(true, true), AccelerometerQueue::curAcc(true, false));
    EXPECT_EQ(log.Count("CalibrationManager: the reference vector has no direction; zeroed readings are not "
                        "rotated until a new reference is set"),
              1);
    EXPECT_EQ(Stored(Store(), "zeroedAnglePrefs"), (Vector3{0, 0, 0}));
}

TEST_F(CalibrationStore, DamagedStoredVectorsFallBackToDefaultsAndStayStored) {
    Platform::LogCapture log;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    Seed("anglePrefs", {1, kNaN, 3});
    Seed("zeroedAnglePrefs", {0, std::numeric_limits<float>::infinity(), -1});
    scene.Build();
    scene.Hold({0.2f, -0.3f, -0.9f});

    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0, 0, 0}));
    EXPECT_EQ(CalibrationManager::ZeroedVector(), (Vector3{0, 0, -1}));
    EXPECT_TRUE(Platform::IsFinite(AccelerometerQueue::curAcc(true, true)));
    EXPECT_EQ(log.Count("CalibrationManager: the stored vector \"anglePrefs\" is not finite; using the default"), 1);
    EXPECT_EQ(log.Count("CalibrationManager: the stored vector \"zeroedAnglePrefs\" is not finite; using the default"),
              1);
    EXPECT_TRUE(std::isnan(Store().GetFloat("anglePrefsy")));
}

TEST(CalibrationManager, WithoutAnInstanceReadsGiveNoCorrectionAndWritesAreLogged) {
    Platform::LogCapture log;
    EXPECT_FALSE(CalibrationManager::Instance);
    EXPECT_EQ(CalibrationManager::CalibrationVector(), (Vector3{0, 0, 0}));
    EXPECT_EQ(CalibrationManager::Side(), 7);
    EXPECT_EQ(CalibrationManager::ZeroedAngle(), Platform::Quaternion::Identity());
    CalibrationManager::Save();
    EXPECT_EQ(log.Count("CalibrationManager.Save: no CalibrationManager in the scene"), 1);
}
