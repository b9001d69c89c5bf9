#pragma once

#include "platform/math/Vector.h"
#include "sensing/SensorCorrection.h"

// Turns the mean raw gravity vectors of the procedure's measurement pairs into correction
// angles. Minus half the sum of a pair's raw angles is right only to first order: with a
// sensor bias of tens of milli-g a level surface would still read a tenth of a degree. So the
// corrections are refined until the corrected pairs read exactly opposite angles: each round
// applies the corrections to the mean vectors and adds minus half the sum of the corrected
// angles, which from zero corrections is the first-order formula itself.
//
// The angles are what the labels show; what corrects the readings is the sensor's error, which
// the same means give exactly. Turning the phone half round where it lies or stands flips two
// components of gravity and keeps the sensor's offset, so half a pair's sum is the offset on
// those two axes, whatever the surface's tilt: x and y face up; z and the axis along the edge
// standing on it.
class CalibrationSolver {
public:
    // Two readings of one pose, the second turned half round on the surface.
    struct Pair {
        Platform::Vector3 first;
        Platform::Vector3 second;
    };

    // Rounds stop once no correction moves by this many degrees.
    static constexpr float Tolerance = 1e-4f;
    static constexpr int MaxRounds = 50;

    // x and y from the face-up pair; z as given, applied with side.
    static Platform::Vector3 Surface(const Pair& faceUp, Platform::Vector3 corrections, int side);
    // All three: x and y from the face-up pair, z from the pair on edge side (0 to 3).
    static Platform::Vector3 Full(const Pair& faceUp, const Pair& edge, Platform::Vector3 corrections, int side);

    // The offset on x and y from the face-up pair alone, none on z.
    static SensorError SurfaceError(const Pair& faceUp);
    // The whole offset, and the body's face-up tilt on the axis both pairs measure: the face-up
    // pair sees that tilt together with the offset, the edge pair the offset alone.
    static SensorError FullError(const Pair& faceUp, const Pair& edge, int side);

    // The calibrated vertical and horizontal angles of a raw vector under these corrections.
    static Platform::Vector2 Angles(const Platform::Vector3& raw, const Platform::Vector3& corrections, int side);
};
