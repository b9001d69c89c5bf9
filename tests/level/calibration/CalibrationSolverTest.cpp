#include "calibration/CalibrationSolver.h"

#include "platform/math/MathUtil.h"
#include "platform/sensors/SimulatedPhone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using Platform::SimulatedPhone;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// A sensor with a fixed bias on a surface tilted by (pitch, roll), as the simulated phone has it.
struct Bench {
    Vector3 bias;
    float pitch = 0, roll = 0;

    Vector3 Read(int edge, bool turned, bool tilted = true) const {
        SimulatedPhone phone;
        phone.SetTilt(tilted ? pitch : 0, tilted ? roll : 0);
        phone.StandOn(edge);
        if (turned) {
            phone.TurnRound();
        }
        return phone.Gravity() + bias;
    }
    CalibrationSolver::Pair Pair(int edge) const { return {Read(edge, false), Read(edge, true)}; }

    // The procedure's two stages: x and y after the face-up pair, then all three after the edge pair.
    Vector3 Calibrate(int edge) const {
        const CalibrationSolver::Pair faceUp = Pair(SimulatedPhone::FaceUp);
        const Vector3 surface = CalibrationSolver::Surface(faceUp, {}, 4);
        return CalibrationSolver::Full(faceUp, Pair(edge), {surface.x, surface.y, 0}, edge);
    }
};

// Degrees off level after calibration: face up, both angles; on the edge, the angle along it.
float WorstError(const Bench& bench, int edge, const Vector3& c) {
    const Vector2 flat = CalibrationSolver::Angles(bench.Read(SimulatedPhone::FaceUp, false, false), c, edge);
    const Vector2 standing = CalibrationSolver::Angles(bench.Read(edge, false, false), c, edge);
    const float along = edge == 0 || edge == 2 ? standing.y : standing.x;
    return std::max({std::abs(flat.x), std::abs(flat.y), std::abs(along)});
}

// Minus half the sum of the raw angles of each pair, the first-order formula alone.
Vector3 FirstOrder(const Bench& bench, int edge) {
    const auto half = [edge](const CalibrationSolver::Pair& p, bool surface) {
        const Vector2 a = CalibrationSolver::Angles(p.first, {}, 4), b = CalibrationSolver::Angles(p.second, {}, 4);
        return surface ? Vector2{(a.x + b.x) * -0.5f, (a.y + b.y) * -0.5f}
                       : Vector2{(edge == 0 || edge == 2 ? a.y + b.y : a.x + b.x) * -0.5f, 0};
    };
    const Vector2 xy = half(bench.Pair(SimulatedPhone::FaceUp), true);
    return {xy.x, xy.y, half(bench.Pair(edge), false).x};
}

Vector3 Biased(float mg, float azimuth, float elevation) {
    const float a = azimuth * Platform::Deg2Rad, e = elevation * Platform::Deg2Rad;
    return Vector3{std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)} * (mg / 1000);
}

} // namespace

// The worked example of the procedure: face-up means (0.30, -0.10) and (0.10, -0.30), then
// vertical means 0.50 and 0.10 on the right edge. Vectors with exactly those raw angles give
// the first-order corrections to display precision.
TEST(CalibrationSolver, TheWorkedExampleReadsAsTheFirstOrderFormula) {
    const auto faceUp = [](float vertical, float horizontal) {
        const float y = -std::sin(vertical * Platform::Deg2Rad), x = -std::sin(horizontal * Platform::Deg2Rad);
        return Vector3{x, y, -std::sqrt(1 - x * x - y * y)};
    };
    const auto rightEdge = [](float vertical) {
        return Vector3{std::cos(vertical * Platform::Deg2Rad), -std::sin(vertical * Platform::Deg2Rad), 0};
    };
    const CalibrationSolver::Pair surface{faceUp(0.30f, -0.10f), faceUp(0.10f, -0.30f)};
    const Vector3 xy = CalibrationSolver::Surface(surface, {}, 4);
    EXPECT_NEAR(xy.x, -0.20f, 0.01f);
    EXPECT_NEAR(xy.y, 0.20f, 0.01f);
    const Vector3 c = CalibrationSolver::Full(surface, {rightEdge(0.50f), rightEdge(0.10f)}, {xy.x, xy.y, 0}, 1);
    EXPECT_NEAR(c.x, -0.20f, 0.01f);
    EXPECT_NEAR(c.y, 0.20f, 0.01f);
    EXPECT_NEAR(c.z, -0.30f, 0.01f);
}

// Biases of 50 and 80 mg in several directions, surfaces tilted by up to 2°, every edge: after
// the procedure a level surface reads within 0.01°, where the first-order formula alone is
// off by a tenth of a degree and more.
TEST(CalibrationSolver, AfterTheProcedureALevelSurfaceReadsLevelOnEveryEdge) {
    const Bench benches[] = {
        {Biased(50, 30, 20), 1.2f, 0.9f},    {Biased(50, 135, -40), -1.5f, 1.3f},
        {Biased(50, 250, 60), 0.4f, -1.9f},  {Biased(80, 60, -25), 1.9f, 0.3f},
        {Biased(80, 200, 35), -1.0f, -1.7f}, {Biased(80, 310, 5), 0.0f, 0.0f},
        {Biased(20, 90, 0), 2.0f, 0.0f},     {{0, 0, 0}, 1.5f, -1.5f},
    };
    float worst = 0, worstFirstOrder = 0;
    for (const Bench& bench : benches) {
        for (int edge = 0; edge < 4; ++edge) {
            const float error = WorstError(bench, edge, bench.Calibrate(edge));
            EXPECT_LT(error, 0.01f) << "bias " << bench.bias.x << "," << bench.bias.y << "," << bench.bias.z << " tilt "
                                    << bench.pitch << "," << bench.roll << " edge " << edge;
            worst = std::max(worst, error);
            worstFirstOrder = std::max(worstFirstOrder, WorstError(bench, edge, FirstOrder(bench, edge)));
        }
    }
    EXPECT_GT(worstFirstOrder, 0.1f) << "the benches should be ones where the first order is not enough";
    std::printf("worst error after calibration %.5f deg, first order alone %.3f deg\n", static_cast<double>(worst),
                static_cast<double>(worstFirstOrder));
}
