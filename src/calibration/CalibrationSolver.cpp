#include "calibration/CalibrationSolver.h"

#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "sensing/CalibrationManager.h"

#include <algorithm>
#include <cmath>

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Minus half the sum of the corrected angles of a pair: how far the pair is from symmetry.
Vector2 Asymmetry(const CalibrationSolver::Pair& pair, const Vector3& corrections, int side) {
    const Vector2 a = CalibrationSolver::Angles(pair.first, corrections, side);
    const Vector2 b = CalibrationSolver::Angles(pair.second, corrections, side);
    return (a + b) * -0.5f;
}

// Standing on the top or bottom edge, z shows in the horizontal angle; on a side edge in the
// vertical one.
float EdgeAngle(const Vector2& angles, int side) { return side == 0 || side == 2 ? angles.y : angles.x; }

Vector3 Refine(const CalibrationSolver::Pair& faceUp, const CalibrationSolver::Pair* edge, Vector3 c, int side) {
    for (int round = 0; round < CalibrationSolver::MaxRounds; ++round) {
        const Vector2 surface = Asymmetry(faceUp, c, side);
        const float z = edge ? EdgeAngle(Asymmetry(*edge, c, side), side) : 0.0f;
        c += Vector3{surface.x, surface.y, z};
        if (std::max({std::abs(surface.x), std::abs(surface.y), std::abs(z)}) < CalibrationSolver::Tolerance) {
            return c;
        }
    }
    Platform::Log::Warning("CalibrationSolver: the corrections did not settle; the last ones are kept");
    return c;
}

Vector3 HalfSum(const CalibrationSolver::Pair& pair) { return (pair.first + pair.second) * 0.5f; }

} // namespace

SensorError CalibrationSolver::SurfaceError(const Pair& faceUp) {
    const Vector3 f = HalfSum(faceUp);
    return {{f.x, f.y, 0}, {}};
}

SensorError CalibrationSolver::FullError(const Pair& faceUp, const Pair& edge, int side) {
    const Vector3 f = HalfSum(faceUp), e = HalfSum(edge);
    // On the top or bottom edge gravity lies along y and the turn flips x; on a side edge, y.
    if (side == 0 || side == 2) {
        return {{e.x, f.y, e.z}, {f.x - e.x, 0, 0}};
    }
    return {{f.x, e.y, e.z}, {0, f.y - e.y, 0}};
}

Vector2 CalibrationSolver::Angles(const Vector3& raw, const Vector3& corrections, int side) {
    const Vector3 g = CalibrationManager::Rotation(corrections, side) * raw;
    return {Platform::Angle(Vector3{0, 1, 0}, g) - 90.0f, Platform::Angle(Vector3{1, 0, 0}, g) - 90.0f};
}

Vector3 CalibrationSolver::Surface(const Pair& faceUp, Vector3 corrections, int side) {
    return Refine(faceUp, nullptr, corrections, side);
}

Vector3 CalibrationSolver::Full(const Pair& faceUp, const Pair& edge, Vector3 corrections, int side) {
    return Refine(faceUp, &edge, corrections, side);
}
