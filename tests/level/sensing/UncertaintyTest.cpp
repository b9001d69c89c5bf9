#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct UncertaintyCase {
    float degree;
    float uncertainty; // degrees
    SlopeUnit unit;
    const char* format;
    const char* text;
};

const UncertaintyCase kCases[] = {
    // Shown only beyond the last digit, and then rounded up to it, never understated.
    {1, 0.009f, SlopeUnit::Degree, "F2", ""},
    {1, 0.011f, SlopeUnit::Degree, "F2", "±0.02°"},
    {-1, 0.3f, SlopeUnit::Degree, "F1", "±0.3°"},
    {1, 0.25f, SlopeUnit::Degree, "F1", "±0.3°"},
    {1, 0.31f, SlopeUnit::Degree, "F1", "±0.4°"},
    {1, 0.1f, SlopeUnit::Degree, "F1", ""},
    {1, 0.9f, SlopeUnit::Degree, "F0", ""},
    {1, 1.2f, SlopeUnit::Degree, "F0", "±2°"},
    // In the readout's unit at the reading's angle, without the unit's sign (the bar shows it).
    {0, 0.1f, SlopeUnit::Percent, "F1", "±0.2"},
    {0, 0.1f, SlopeUnit::Percent, "F2", "±0.18"},
    {45, 0.01f, SlopeUnit::MillimeterPerMeter, "F1", "±0.4"},
    {-45, 0.01f, SlopeUnit::MillimeterPerMeter, "F1", "±0.4"},
    {0, 0.5f, SlopeUnit::InchPerFeet, "F1", "±0.2"},
    {0, 0.5f, SlopeUnit::InchPerFeet, "F0", ""},
    {89.99f, 1, SlopeUnit::MillimeterPerMeter, "F2", "±999.99"},
    // Nothing to say about a reading that is no number, or a spread that is none.
    {kNaN, 1, SlopeUnit::Degree, "F1", ""},
    {1, kNaN, SlopeUnit::Degree, "F1", ""},
    {1, 0, SlopeUnit::Degree, "F2", ""},
    {1, 5, static_cast<SlopeUnit>(9), "F1", ""},
};

} // namespace

TEST(Uncertainty, ShownBesideTheReadoutOnlyWhenLargerThanItsLastDigit) {
    for (const UncertaintyCase& c : kCases) {
        EXPECT_EQ(LevelManager::UncertaintyDisplayString(c.degree, c.uncertainty, c.unit, c.format), c.text)
            << c.degree << " ± " << c.uncertainty << " in unit " << static_cast<int>(c.unit) << " " << c.format;
    }
}

// The level state switches only where the reading's scatter lies clear of the threshold.
TEST(Uncertainty, ALevelStateIsKeptWhileTheThresholdLiesWithinTheUncertainty) {
    const struct {
        float degree, uncertainty;
        bool wasLevel, level;
    } cases[] = {
        // Without spread, the plain test whatever came before.
        {0.10f, 0, false, true},
        {-0.10f, 0, false, true},
        {LevelManager::LevelTolerance, 0, true, false},
        // Within 0.02 of the threshold the state holds either way.
        {0.095f, 0.02f, false, false},
        {0.095f, 0.02f, true, true},
        {LevelManager::LevelTolerance - 0.02f, 0.02f, false, false}, // level only below it
        {-0.125f, 0.02f, true, true},
        {-0.125f, 0.02f, false, false},
        // Beyond it the reading decides.
        {0.085f, 0.02f, false, true},
        {0.135f, 0.02f, true, false},
        {kNaN, 0.02f, true, false},
        {0.05f, kNaN, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelManager::IsLevel(c.degree, c.uncertainty, c.wasLevel), c.level)
            << c.degree << " ± " << c.uncertainty << (c.wasLevel ? ", was level" : ", was not");
    }
}
