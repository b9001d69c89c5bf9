#include "platform/sensors/SimulatedPhone.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(SimulatedPhone, TiltsGravityTowardsTheLoweredEdgesAtItsRate) {
    SimulatedPhone phone(100.0f);
    phone.SetTilt(30, 0); // top edge raised: gravity tips towards the bottom edge
    EXPECT_NEAR(phone.Gravity().y, -0.5f, 1e-6f);
    phone.SetTilt(0, 30); // right edge raised: towards the left edge
    EXPECT_NEAR(phone.Gravity().x, -0.5f, 1e-6f);
    phone.Nudge(0, 100);
    EXPECT_EQ(phone.Roll(), 90.0f);

    std::vector<AccelerationSample> samples;
    for (int frame = 0; frame < 60; ++frame) {
        phone.Advance(1.0 / 60, samples);
    }
    EXPECT_EQ(samples.size(), 100u);
}

TEST(SimulatedPhone, NoiseStaysWithinItsAmplitude) {
    SimulatedPhone phone(100.0f, 0.01f);
    std::vector<AccelerationSample> samples;
    phone.Advance(1.0, samples);
    bool jitters = false;
    for (const AccelerationSample& s : samples) {
        EXPECT_LE(std::fabs(s.acceleration.z + 1.0f), 0.01f);
        jitters = jitters || s.acceleration.z != samples.front().acceleration.z;
    }
    EXPECT_TRUE(jitters);
}
