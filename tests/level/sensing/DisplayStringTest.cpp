#include "sensing/LevelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct DisplayCase {
    float degree;
    SlopeUnit unit;
    const char* format;
    const char* text;
};

// Values are first taken to 7 significant digits, then rounded half away from zero, so a float
// just below a half still rounds up when its 7-digit decimal is the half; printf would not.
const DisplayCase kCases[] = {
    // Readouts show magnitudes, in the unit, capped at 999.99.
    {1.234f, SlopeUnit::Degree, "F1", "1.2°"},
    {-1.234f, SlopeUnit::Degree, "F1", "1.2°"},
    {45, SlopeUnit::Percent, "F0", "100"},
    {45, SlopeUnit::Percent, "F2", "100.00"},
    {-10, SlopeUnit::Percent, "F2", "17.63"},
    {1, SlopeUnit::MillimeterPerMeter, "F0", "17"},
    {2, SlopeUnit::InchPerFeet, "F2", "0.42"},
    {89.9f, SlopeUnit::MillimeterPerMeter, "F2", "999.99"},
    {89.9f, SlopeUnit::InchPerFeet, "F1", "1000.0"},
    {89.9f, SlopeUnit::Percent, "F0", "1000"},
    {90, SlopeUnit::Percent, "F2", "999.99"},
    {-89.9f, SlopeUnit::Percent, "F2", "999.99"},
    // No sign, not even for a negative value that rounds to zero.
    {-0.04f, SlopeUnit::Degree, "F1", "0.0°"},
    {-0.0f, SlopeUnit::Degree, "F2", "0.00°"},
    {0, SlopeUnit::Degree, "F0", "0°"},
    {1e-30f, SlopeUnit::Degree, "F2", "0.00°"},
    // Halves, stored a little below or exactly.
    {0.35f, SlopeUnit::Degree, "F1", "0.4°"},
    {0.25f, SlopeUnit::Degree, "F1", "0.3°"},
    {0.15f, SlopeUnit::Degree, "F1", "0.2°"},
    {0.95f, SlopeUnit::Degree, "F1", "1.0°"},
    {0.125f, SlopeUnit::Degree, "F2", "0.13°"},
    {0.375f, SlopeUnit::Degree, "F2", "0.38°"},
    {0.5f, SlopeUnit::Degree, "F0", "1°"},
    {1.5f, SlopeUnit::Degree, "F0", "2°"},
    {2.5f, SlopeUnit::Degree, "F0", "3°"},
    {1.0005f, SlopeUnit::Degree, "F3", "1.001°"},
    // Around each boundary: the float below the half whose 7-digit decimal is still the half,
    // and the nearest one whose 7-digit decimal falls short of it.
    {0.05f, SlopeUnit::Degree, "F1", "0.1°"},
    {0.049999997f, SlopeUnit::Degree, "F1", "0.1°"},
    {0.04999995f, SlopeUnit::Degree, "F1", "0.0°"},
    {0.94999f, SlopeUnit::Degree, "F1", "0.9°"},
    {0.49999997f, SlopeUnit::Degree, "F0", "1°"},
    {0.4999999f, SlopeUnit::Degree, "F0", "0°"},
    {0.005f, SlopeUnit::Degree, "F2", "0.01°"},
    {0.004999995f, SlopeUnit::Degree, "F2", "0.00°"},
    {9.95f, SlopeUnit::Degree, "F1", "10.0°"},
    {99.95f, SlopeUnit::Degree, "F1", "100.0°"},
    {123.456f, SlopeUnit::Degree, "F0", "123°"},
    {0.12345f, SlopeUnit::Degree, "F3", "0.123°"},
    // Near and past the cap.
    {999.94f, SlopeUnit::Degree, "F1", "999.9°"},
    {999.95f, SlopeUnit::Degree, "F1", "1000.0°"},
    {999.985f, SlopeUnit::Degree, "F2", "999.99°"},
    {999.98993f, SlopeUnit::Degree, "F2", "999.99°"}, // the float just below 999.99
    {999.99f, SlopeUnit::Degree, "F2", "999.99°"},
    {999.99f, SlopeUnit::Degree, "F1", "1000.0°"},
    {999.99f, SlopeUnit::Degree, "F0", "1000°"},
    {1000, SlopeUnit::Degree, "F2", "999.99°"},
    {1e30f, SlopeUnit::Degree, "F0", "1000°"},
    {kInf, SlopeUnit::Degree, "F1", "1000.0°"},
    {-kInf, SlopeUnit::Degree, "F2", "999.99°"},
    // Not a number is not capped; it reads the same in every locale.
    {std::numeric_limits<float>::quiet_NaN(), SlopeUnit::Degree, "F1", "NaN°"},
    {std::numeric_limits<float>::quiet_NaN(), SlopeUnit::Percent, "F1", "NaN"},
};

} // namespace

TEST(DisplayString, RoundsMagnitudesOfSevenSignificantDigits) {
    for (const DisplayCase& c : kCases) {
        EXPECT_EQ(LevelManager::DegreeToDisplayString(c.degree, c.unit, c.format), c.text)
            << c.degree << " " << static_cast<int>(c.unit) << " " << c.format;
    }
}

TEST(DisplayString, BoundaryFloatsAreTheNeighboursOfTheHalves) {
    EXPECT_EQ(0.049999997f, std::nextafter(0.05f, 0.0f));
    EXPECT_EQ(0.49999997f, std::nextafter(0.5f, 0.0f));
    EXPECT_EQ(999.98993f, std::nextafter(999.99f, 0.0f));
}
