#pragma once

// The units a tilt is shown in. The values are persisted and stored with records.
enum class SlopeUnit : int {
    Degree = 0,
    Percent = 1,
    MillimeterPerMeter = 2,
    InchPerFeet = 3,
};
