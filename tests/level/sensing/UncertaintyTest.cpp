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

// The readout's last digit is the uncertainty's first, never finer than the format asks.
TEST(Uncertainty, TheReadoutShowsNoDigitFinerThanItsUncertainty) {
    const struct {
        float degree, uncertainty;
        SlopeUnit unit;
        const char* format;
        const char* shown;
    } cases[] = {
        // A still phone's fine readings keep the format's digits.
        {1, 0, SlopeUnit::Degree, "F2", "F2"},
        {1, 0.03f, SlopeUnit::Degree, "F2", "F2"},
        {1, 0.099f, SlopeUnit::Degree, "F2", "F2"},
        // Readings rounded to 0.1 m/s² leave about ±0.4°: one decimal at most.
        {1, 0.41f, SlopeUnit::Degree, "F2", "F1"},
        {1, 0.1f, SlopeUnit::Degree, "F2", "F1"},
        {1, 0.41f, SlopeUnit::Degree, "F1", "F1"},
        {1, 0.41f, SlopeUnit::Degree, "F0", "F0"},
        {1, 1.2f, SlopeUnit::Degree, "F2", "F0"},
        {1, 40, SlopeUnit::Degree, "F1", "F0"},
        // In the unit at the reading's angle: 0.1° is 0.17 %, steeper slopes widen it.
        {0, 0.1f, SlopeUnit::Percent, "F2", "F1"},
        {0, 0.02f, SlopeUnit::Percent, "F2", "F2"},
        {60, 0.02f, SlopeUnit::Percent, "F2", "F1"},
        {0, 0.1f, SlopeUnit::MillimeterPerMeter, "F2", "F0"},
        // Nothing known about the spread: the format as it is.
        {kNaN, 1, SlopeUnit::Degree, "F2", "F2"},
        {1, kNaN, SlopeUnit::Degree, "F2", "F2"},
        {1, 5, static_cast<SlopeUnit>(9), "F2", "F2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelManager::ShownFormat(c.degree, c.uncertainty, c.unit, c.format), c.shown)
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
