#pragma once

#include "platform/math/Vector.h"

// Turns the mean raw gravity vectors of the procedure's measurement pairs into correction
// angles. Minus half the sum of a pair's raw angles is right only to first order: with a
// sensor bias of tens of milli-g a level surface would still read a tenth of a degree. So the
// corrections are refined until the corrected pairs read exactly opposite angles: each round
// applies the corrections to the mean vectors and adds minus half the sum of the corrected
// angles, which from zero corrections is the first-order formula itself.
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

    // The calibrated vertical and horizontal angles of a raw vector under these corrections.
    static Platform::Vector2 Angles(const Platform::Vector3& raw, const Platform::Vector3& corrections, int side);
};
