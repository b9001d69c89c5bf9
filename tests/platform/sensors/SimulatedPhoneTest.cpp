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

// Standing on an edge puts gravity along that edge; turning round mirrors the surface's tilt
// in the device frame; the bias is added to every sample but is not part of the pose.
TEST(SimulatedPhone, StandsOnEachEdgeTurnsRoundAndAddsItsBias) {
    const struct {
        int edge;
        Vector3 down;
    } cases[] = {
        {0, {0, 1, 0}}, {1, {1, 0, 0}}, {2, {0, -1, 0}}, {3, {-1, 0, 0}}, {SimulatedPhone::FaceUp, {0, 0, -1}}};
    for (const auto& c : cases) {
        SimulatedPhone phone;
        phone.StandOn(c.edge);
        const Vector3 g = phone.Gravity();
        EXPECT_NEAR(g.x, c.down.x, 1e-6f) << c.edge;
        EXPECT_NEAR(g.y, c.down.y, 1e-6f) << c.edge;
        EXPECT_NEAR(g.z, c.down.z, 1e-6f) << c.edge;
    }
    SimulatedPhone phone;
    phone.SetTilt(0, 30); // gravity towards the left edge
    phone.StandOn(2);
    EXPECT_NEAR(phone.Gravity().x, -0.5f, 1e-6f) << "upright on the bottom edge, along the same edge";
    phone.TurnRound();
    EXPECT_NEAR(phone.Gravity().x, 0.5f, 1e-6f) << "turned round, the other way";

    phone.SetBias({0.01f, -0.02f, 0.03f});
    std::vector<AccelerationSample> samples;
    phone.Advance(0.05, samples);
    ASSERT_FALSE(samples.empty());
    EXPECT_NEAR(samples[0].acceleration.y, phone.Gravity().y - 0.02f, 1e-6f);
}
