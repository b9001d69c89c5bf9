#include "app/runner/HeldSamples.h"
#include "platform/sensors/ReplaySource.h"

#include <gtest/gtest.h>

using Platform::AccelerationSample;

// Rows of the frames before the reader is up are kept, in order, and all arrive in its first
// frame; after that each frame passes its own.
TEST(HeldSamples, KeepEverySampleUntilTheReaderIsUp) {
    Platform::ReplaySource replay({{0.0, {1, 0, 0}}, {0.01, {2, 0, 0}}, {0.05, {3, 0, 0}}, {0.13, {4, 0, 0}}});
    bool up = false;
    App::HeldSamples held(replay, [&] { return up; });
    std::vector<AccelerationSample> out;
    held.Advance(0.04, out);
    held.Advance(0.04, out);
    EXPECT_TRUE(out.empty());
    up = true;
    held.Advance(0.04, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].acceleration.x, 1);
    EXPECT_EQ(out[2].acceleration.x, 3);
    EXPECT_FLOAT_EQ(out[2].deltaTime, 0.04f);
    out.clear();
    held.Advance(0.04, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].acceleration.x, 4);
}
