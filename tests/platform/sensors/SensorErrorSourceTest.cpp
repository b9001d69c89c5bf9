/*
 * Puts a bias and noise on a motionless pose and checks the bias exactly and the noise by its
 * statistics.
 */
#include "platform/sensors/SensorErrorSource.h"

#include "platform/sensors/ConstantSource.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

// Two seconds at 1000 Hz give 2000 samples; both sources are built anew, so each call starts the
// noise from the beginning.
std::vector<AccelerationSample> Read(float noise) {
    ConstantSource pose({0, 0, -1}, 1000.0f);
    SensorErrorSource sensor(pose, {0.03f, -0.04f, 0}, noise);
    std::vector<AccelerationSample> samples;
    sensor.Advance(2.0, samples);
    return samples;
}

} // namespace

TEST(SensorErrorSource, AddsItsBiasAndNoiseOfTheGivenSpreadTheSameEachRun) {
    for (const AccelerationSample& s : Read(0)) {
        EXPECT_EQ(s.acceleration, (Vector3{0.03f, -0.04f, -1}));
    }
    const std::vector<AccelerationSample> noisy = Read(0.01f);
    ASSERT_EQ(noisy.size(), 2000u);
    double sum = 0, squares = 0;
    for (const AccelerationSample& s : noisy) {
        const double d = static_cast<double>(s.acceleration.x) - 0.03;
        sum += d;
        squares += d * d;
    }
    const double n = static_cast<double>(noisy.size());
    // The mean of 2000 readings strays by about 0.01 / sqrt(2000) = 0.0002, well within the
    // tolerance.
    EXPECT_NEAR(sum / n, 0.0, 0.001) << "the noise has no bias of its own";
    EXPECT_NEAR(std::sqrt(squares / n), 0.01, 0.001);
    EXPECT_EQ(Read(0.01f)[17].acceleration, noisy[17].acceleration) << "a fixed seed";
}
