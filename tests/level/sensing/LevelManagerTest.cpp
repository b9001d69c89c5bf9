#include "level/sensing/SensingScene.h"

#include "platform/core/LogCapture.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"
#include "sensing/Format.h"
#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Platform::Vector3;

namespace {

class AngleModel : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build();
        LevelManager::Load(*AccelerometerQueue::Instance);
    }

    SensingScene scene;
    std::vector<std::string> journal;
};

// A gravity vector of length 1 with the right edge raised by degrees from face up.
Vector3 RightRaised(float degrees) {
    const Vector3 g = TopRaised(degrees);
    return {g.y, 0, g.z};
}

} // namespace

TEST_F(AngleModel, AnglesOfThePoses) {
    const struct {
        const char* pose;
        Vector3 gravity;
        float vertical, horizontal, center;
    } cases[] = {
        {"face up", {0, 0, -1}, 0, 0, 0},
        {"face down", {0, 0, 1}, 0, 0, 0},
        {"upright portrait", {0, -1, 0}, 90, 0, 90},
        {"upside down", {0, 1, 0}, -90, 0, 90},
        {"on its right edge", {1, 0, 0}, 0, -90, 90},
        {"on its left edge", {-1, 0, 0}, 0, 90, 90},
        {"top raised 30", TopRaised(30), 30, 0, 30},
        {"right raised 12.5", RightRaised(12.5f), 0, 12.5f, 12.5f},
        {"top raised 30, face down", {0, -0.5f, 0.8660254f}, 30, 0, 30},
        {"twice as strong", {0, -1, -1.7320508f}, 30, 0, 30},
        {"zero length", {0, 0, 0}, -90, -90, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pose);
        scene.Hold(c.gravity);
        EXPECT_NEAR(LevelManager::GetVerticalAngle(false, false), c.vertical, 1e-4f);
        EXPECT_NEAR(LevelManager::GetHorizontalAngle(false, false), c.horizontal, 1e-4f);
        EXPECT_NEAR(LevelManager::GetCenterAngle(false, false), c.center, 1e-4f);
    }
}

TEST_F(AngleModel, AngleIsZeroedAndPassesTheCalibrationFlag) {
    CalibrationManager::SetCalibrationVector({-5, 0, 0}); // levels a phone whose top is raised by 5
    scene.Hold(TopRaised(5));
    EXPECT_NEAR(LevelManager::Angle(AngleType::Vertical, false), 5.0f, 1e-4f);
    EXPECT_NEAR(LevelManager::Angle(AngleType::Vertical, true), 0.0f, 1e-4f);

    CalibrationManager::SetZeroedVector(TopRaised(2));
    EXPECT_NEAR(LevelManager::Angle(AngleType::Vertical, true), -2.0f, 1e-4f);
    EXPECT_NEAR(LevelManager::Angle(AngleType::Center, true), 2.0f, 1e-4f);
    EXPECT_NEAR(LevelManager::Angle(AngleType::Horizontal, true), 0.0f, 1e-4f);
    EXPECT_NEAR(LevelManager::GetVerticalAngle(true, false), 0.0f, 1e-4f); // unzeroed stays calibrated only

    for (const int outside : {3, -1, 100}) {
        EXPECT_EQ(LevelManager::Angle(static_cast<AngleType>(outside), true), 0.0f);
    }
}

// A gravity vector can only approach 0.11 degrees, so the cases straddle it closely.
TEST_F(AngleModel, IsLevelWithinElevenHundredthsOfADegree) {
    const struct {
        float degrees;
        bool level;
    } cases[] = {{0, true}, {0.109f, true}, {-0.109f, true}, {0.111f, false}, {-0.111f, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        scene.Hold(TopRaised(c.degrees));
        EXPECT_EQ(LevelManager::IsLevel(AngleType::Vertical), c.level);
        EXPECT_TRUE(LevelManager::IsLevel(AngleType::Horizontal));
        EXPECT_EQ(LevelManager::IsLevel(AngleType::Center), c.level);
        scene.Hold(RightRaised(c.degrees));
        EXPECT_EQ(LevelManager::IsLevel(AngleType::Horizontal), c.level);
    }
}

TEST_F(AngleModel, IsLevelReadsTheCalibratedZeroedAngle) {
    scene.Hold(TopRaised(4));
    EXPECT_FALSE(LevelManager::IsLevel(AngleType::Vertical));
    CalibrationManager::SetReferenceZeroAngle();
    EXPECT_TRUE(LevelManager::IsLevel(AngleType::Vertical));
    CalibrationManager::ResetReferenceAngle();
    CalibrationManager::SetCalibrationVector({-4, 0, 0});
    scene.Hold(TopRaised(4)); // the queue applies a calibration from its next update
    EXPECT_TRUE(LevelManager::IsLevel(AngleType::Vertical));
}

TEST_F(AngleModel, UnitConversion) {
    const struct {
        float degree;
        SlopeUnit unit;
        float expected;
    } cases[] = {
        {12.5f, SlopeUnit::Degree, 12.5f},
        {-12.5f, SlopeUnit::Degree, -12.5f},
        {45, SlopeUnit::Percent, 100},
        {45, SlopeUnit::MillimeterPerMeter, 1000},
        {45, SlopeUnit::InchPerFeet, 12},
        {-10, SlopeUnit::Percent, -17.632698f},
        {1, SlopeUnit::MillimeterPerMeter, 17.455065f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LevelManager::ConvertDegreeToUnit(c.degree, c.unit), c.expected, 1e-4f);
    }
    EXPECT_GT(std::fabs(LevelManager::ConvertDegreeToUnit(90, SlopeUnit::Percent)), 1e6f); // either side of the pole
}

TEST_F(AngleModel, UnknownUnitFallsBackToDegreesWithoutSuffix) {
    Platform::LogCapture log;
    const auto unknown = static_cast<SlopeUnit>(9);
    EXPECT_EQ(LevelManager::ConvertDegreeToUnit(12.5f, unknown), 12.5f);
    EXPECT_EQ(log.Count("Unit:9 calculation not supported"), 1);
    EXPECT_EQ(LevelManager::GetUnitSuffix(unknown), "");
    EXPECT_EQ(LevelManager::DegreeToDisplayString(-12.34f, unknown, "F1"), "12.3");
}

TEST_F(AngleModel, UnitSuffixes) {
    EXPECT_EQ(LevelManager::GetUnitSuffix(SlopeUnit::Degree), "°");
    EXPECT_EQ(LevelManager::GetUnitSuffix(SlopeUnit::Percent), "%");
    EXPECT_EQ(LevelManager::GetUnitSuffix(SlopeUnit::MillimeterPerMeter), "mm/m");
    EXPECT_EQ(LevelManager::GetUnitSuffix(SlopeUnit::InchPerFeet), "in/ft");
}

TEST_F(AngleModel, LoadReadsTheStoreAndFiresFormatThenUnit) {
    FireRecorder unit(LevelManager::OnUnitChange, journal, "unit");
    FireRecorder format(LevelManager::OnFormatChange, journal, "format");
    LevelManager::Load(*AccelerometerQueue::Instance); // nothing stored: defaults, still both fire
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::Degree);
    EXPECT_EQ(LevelManager::DisplayFormat(), "F1");
    EXPECT_EQ(journal, (std::vector<std::string>{"format", "unit"}));

    scene.engine.Settings().SetInt("SlopeUnit", 2);
    scene.engine.Settings().SetString("DisplayFormat", "F0");
    LevelManager::Load(*AccelerometerQueue::Instance);
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::MillimeterPerMeter);
    EXPECT_EQ(LevelManager::DisplayFormat(), "F0");
    EXPECT_EQ(journal, (std::vector<std::string>{"format", "unit", "format", "unit"}));
}

TEST_F(AngleModel, WritingASettingPersistsBothAndAnnouncesOnlyItself) {
    FireRecorder unit(LevelManager::OnUnitChange, journal, "unit");
    FireRecorder format(LevelManager::OnFormatChange, journal, "format");
    Platform::SettingsStore& store = scene.engine.Settings();

    LevelManager::SetSlopeUnit(SlopeUnit::Percent);
    EXPECT_EQ(store.GetInt("SlopeUnit", -1), 1);
    EXPECT_EQ(store.GetString("DisplayFormat"), "F1");
    EXPECT_EQ(journal, std::vector<std::string>{"unit"});

    LevelManager::SetDisplayFormat("F0");
    EXPECT_EQ(store.GetInt("SlopeUnit", -1), 1);
    EXPECT_EQ(store.GetString("DisplayFormat"), "F0");
    EXPECT_EQ(journal, (std::vector<std::string>{"unit", "format"}));

    EXPECT_EQ(LevelManager::DegreeToDisplayString(45), "100");
    scene.Hold(TopRaised(12.3456f));
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Vertical), "22");
    LevelManager::SetSlopeUnit(SlopeUnit::Degree);
    LevelManager::SetDisplayFormat("F2");
    EXPECT_EQ(LevelManager::AngleDisplayString(AngleType::Vertical), "12.35°");
}

TEST_F(AngleModel, StoredFormatOutsideTheTablePassesThrough) {
    Platform::LogCapture log;
    scene.engine.Settings().SetString("DisplayFormat", "N2");
    LevelManager::Load(*AccelerometerQueue::Instance);
    EXPECT_EQ(LevelManager::DisplayFormat(), "N2");
    EXPECT_EQ(Format::FormatToDescription(LevelManager::DisplayFormat()), "");
    // The formatter shows it with one decimal and says so once, not on every frame.
    EXPECT_EQ(LevelManager::DegreeToDisplayString(1.25f), "1.3°");
    EXPECT_EQ(LevelManager::DegreeToDisplayString(2.25f), "2.3°");
    EXPECT_EQ(log.Count("Format:N2 not supported; shown as F1"), 1);
}

TEST(LevelManager, WritesAfterTheStoreIsGoneStayInMemory) {
    {
        SensingScene scene;
        scene.Build();
        LevelManager::Load(*AccelerometerQueue::Instance);
    }
    Platform::LogCapture log;
    LevelManager::SetSlopeUnit(SlopeUnit::InchPerFeet);
    EXPECT_EQ(LevelManager::SlopeUnit(), SlopeUnit::InchPerFeet);
    EXPECT_EQ(log.Count("LevelManager: no settings store loaded; unit and format are kept in memory only"), 1);
}

TEST(Format, DescriptionsInTableOrder) {
    EXPECT_EQ(Format::Descriptions(), (std::vector<std::string>{"1", "0.1", "0.01"}));
    const struct {
        const char* description;
        const char* format;
    } cases[] = {{"1", "F0"}, {"0.1", "F1"}, {"0.01", "F2"}, {"0,1", ""}, {"0.10", ""}, {"", ""}, {" 0.1", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Format::DescriptionToFormat(c.description), c.format) << c.description;
    }
    EXPECT_EQ(Format::FormatToDescription("F0"), "1");
    EXPECT_EQ(Format::FormatToDescription("F2"), "0.01");
    EXPECT_EQ(Format::FormatToDescription("f1"), "");
    EXPECT_EQ(Format::FormatToDescription("F3"), "");
}
