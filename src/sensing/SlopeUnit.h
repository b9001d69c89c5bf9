#pragma once

// The units a tilt is shown in. The values are persisted and stored with records.
enum class SlopeUnit : int {
    Degree = 0,
    Percent = 1,
    MillimeterPerMeter = 2,
    InchPerFeet = 3,
};

// The units in value order, by their names (the entries of the localization table "SlopeUnit").
inline constexpr const char* SlopeUnitNames[] = {"Degree", "Percent", "MillimeterPerMeter", "InchPerFeet"};
