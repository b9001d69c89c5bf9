#include "platform/sensors/BrowserMotion.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

constexpr double kG = 9.80665;

struct PoseCase {
    const char* name;
    double beta, gamma;
    Vector3 gravity;
};

class OrientationPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(OrientationPose, GivesGravitysPullInTheDeviceFrame) {
    const PoseCase& c = GetParam();
    const Vector3 g = BrowserMotion::GravityFromOrientation(c.beta, c.gamma);
    EXPECT_NEAR(g.x, c.gravity.x, 1e-6);
    EXPECT_NEAR(g.y, c.gravity.y, 1e-6);
    EXPECT_NEAR(g.z, c.gravity.z, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Poses, OrientationPose,
                         ::testing::Values(PoseCase{"FaceUp", 0, 0, {0, 0, -1}},
                                           // The top edge raised 30°: gravity pulls towards the bottom edge.
                                           PoseCase{"TopRaised30", 30, 0, {0, -0.5f, -0.8660254f}},
                                           PoseCase{"Upright", 90, 0, {0, -1, 0}},
                                           // The right edge lowered 30°: gravity pulls towards it.
                                           PoseCase{"RightLowered30", 0, 30, {0.5f, 0, -0.8660254f}},
                                           PoseCase{"FaceDown", 180, 0, {0, 0, 1}}),
                         [](const auto& param) { return std::string(param.param.name); });

// Feeds n motion readings of one pose, 1/60 s apart, as a browser that reports the reaction.
void FeedMotion(BrowserMotion& motion, Vector3 reaction, int n, double& t) {
    for (int i = 0; i < n; ++i, t += 1.0 / 60) {
        motion.AddMotion(reaction.x, reaction.y, reaction.z, t);
    }
}

TEST(BrowserMotion, FullPrecisionMotionIsUsedInGAndPullSign) {
    BrowserMotion motion;
    double t = 0;
    FeedMotion(motion, {0.0123f, 4.90332f, 8.49281f}, 30, t);
    motion.AddOrientation(45, 0, t); // ignored while the motion readings are precise
    std::vector<AccelerationSample> samples;
    motion.Take(0.5, samples);
    ASSERT_EQ(samples.size(), 30u);
    EXPECT_FALSE(motion.MotionQuantised());
    EXPECT_NEAR(samples.back().acceleration.y, -0.5, 1e-3);
    EXPECT_NEAR(samples.back().acceleration.z, -0.866, 1e-3);
    EXPECT_NEAR(samples.back().deltaTime, 1.0 / 60, 1e-6);
    EXPECT_EQ(samples.front().deltaTime, 0.0f);
}

TEST(BrowserMotion, RoundedMotionGivesWayToTheOrientationAngles) {
    BrowserMotion motion;
    double t = 0;
    FeedMotion(motion, {0.0f, 4.9f, 8.5f}, BrowserMotion::QuantisedAfter - 1, t);
    EXPECT_FALSE(motion.MotionQuantised());
    FeedMotion(motion, {0.0f, 4.9f, 8.5f}, 1, t);
    EXPECT_TRUE(motion.MotionQuantised());
    std::vector<AccelerationSample> samples;
    motion.Take(0.1, samples);
    EXPECT_EQ(samples.size(), static_cast<size_t>(BrowserMotion::QuantisedAfter)); // none yet from angles
    samples.clear();
    motion.AddOrientation(30.0, 0.0, t);
    FeedMotion(motion, {0.0f, 4.9f, 8.5f}, 5, t); // now dropped
    // The angles hold between their events, sampled at 60 Hz.
    motion.Take(0.1, samples);
    ASSERT_EQ(samples.size(), 6u);
    for (const AccelerationSample& sample : samples) {
        const Vector3 g = sample.acceleration;
        EXPECT_NEAR(std::atan2(-static_cast<double>(g.y), -static_cast<double>(g.z)) * 180 / 3.14159265, 30.0, 1e-4);
        EXPECT_NEAR(sample.deltaTime, 1.0 / 60, 1e-6);
    }
}

// With no angles to follow, rounded readings stay in use, each saying the step it was rounded
// to, and the log says which readings the level follows.
TEST(BrowserMotion, RoundedMotionWithoutAnglesIsKeptWithItsStep) {
    BrowserMotion motion;
    LogCapture log;
    double t = 0;
    FeedMotion(motion, {0.0f, 0.1f, 9.8f}, BrowserMotion::QuantisedAfter + 4, t);
    std::vector<AccelerationSample> samples;
    motion.Take(0.1, samples);
    ASSERT_EQ(samples.size(), static_cast<size_t>(BrowserMotion::QuantisedAfter + 4));
    EXPECT_EQ(samples.front().resolution, 0.0f) << "not known to be rounded yet";
    EXPECT_NEAR(samples.back().resolution, 0.1 / kG, 1e-6);
    EXPECT_TRUE(log.Contains("no orientation angles"));
    EXPECT_FALSE(log.Contains("follows the orientation angles"));
    motion.AddOrientation(0.5, 0.0, t);
    EXPECT_TRUE(log.Contains("follows them instead of the rounded motion readings"));
}

TEST(BrowserMotion, OneReadingOffTheGridKeepsMotion) {
    BrowserMotion motion;
    double t = 0;
    for (int i = 0; i < 40; ++i, t += 0.01) {
        const float y = (i % 10 == 5) ? 4.9037f : 4.9f; // a precise sensor now and then hits the grid
        motion.AddMotion(0.0, y, 8.5, t);
    }
    EXPECT_FALSE(motion.MotionQuantised());
}

TEST(BrowserMotion, AnglesAloneAreUsedAndBadReadingsDropped) {
    BrowserMotion motion;
    motion.AddOrientation(10, -20, 0.0);
    motion.AddOrientation(std::nan(""), 0, 0.01);
    motion.AddMotion(INFINITY, 0, 0, 0.02);
    std::vector<AccelerationSample> samples;
    motion.Take(0.05, samples);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_LT(samples[0].acceleration.x, 0.0f);
    EXPECT_TRUE(motion.HasReadings());
}

// A browser that reports gravity's pull (the reading points where the angles say down) is
// found out by the first orientation reading; one that reports the reaction keeps the flip.
TEST(BrowserMotion, TheFirstOrientationReadingSettlesTheSign) {
    for (const double sign : {1.0, -1.0}) {
        BrowserMotion motion;
        motion.AddMotion(0.0, sign * -kG / 2, sign * -kG * 0.8660254, 0.0);
        motion.AddOrientation(30, 0, 0.01);
        motion.AddMotion(0.0, sign * -kG / 2, sign * -kG * 0.8660254 + 0.0123, 0.02);
        std::vector<AccelerationSample> samples;
        motion.Take(0.0, samples);
        ASSERT_EQ(samples.size(), 2u) << sign;
        EXPECT_EQ(motion.PullSign(), sign);
        EXPECT_NEAR(samples.back().acceleration.y, -0.5, 1e-3) << sign;
    }
}

// A phone turned a quarter counter-clockwise (its right edge up) shows a landscape page turned by
// 90°: the page's right is the phone's top edge, so the top edge lowered by 30° reads as the
// page's right lowered, from the motion readings and the angles alike.
TEST(BrowserMotion, ReadingsTurnWithThePageTheBrowserTurned) {
    const struct {
        int turn;
        Vector3 gravity; // in the page's frame, the phone's top edge lowered 30°
    } cases[] = {{0, {0, 0.5f, -0.8660254f}},
                 {90, {-0.5f, 0, -0.8660254f}},
                 {180, {0, -0.5f, -0.8660254f}},
                 {270, {0.5f, 0, -0.8660254f}}};
    for (const auto& c : cases) {
        BrowserMotion motion;
        motion.SetScreenTurn(c.turn);
        double t = 0;
        FeedMotion(motion, {0.0f, -4.90332f, 8.49281f}, 2, t);
        std::vector<AccelerationSample> samples;
        motion.Take(0.1, samples);
        ASSERT_FALSE(samples.empty());
        const Vector3 g = samples.back().acceleration;
        EXPECT_NEAR(g.x, c.gravity.x, 1e-3) << c.turn;
        EXPECT_NEAR(g.y, c.gravity.y, 1e-3) << c.turn;
        EXPECT_NEAR(g.z, c.gravity.z, 1e-3) << c.turn;

        BrowserMotion angles;
        angles.AddOrientation(-30, 0, 0);
        angles.SetScreenTurn(c.turn); // turned after the angles came: they turn too
        samples.clear();
        angles.Take(0.1, samples);
        ASSERT_FALSE(samples.empty());
        EXPECT_NEAR(samples.back().acceleration.x, c.gravity.x, 1e-3) << c.turn;
        EXPECT_NEAR(samples.back().acceleration.y, c.gravity.y, 1e-3) << c.turn;
    }
}

} // namespace
} // namespace Platform
