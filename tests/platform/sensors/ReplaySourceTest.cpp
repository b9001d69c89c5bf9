#include "platform/sensors/ReplaySource.h"
#include "platform/sensors/ConstantSource.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Platform;

TEST(ReplaySource, DeliversEachRowInTheFrameItsTimeFallsIn) {
    std::istringstream csv("t,x,y,z\n0.000,0,0,-1\n0.010,0.1,0,-1\n# a comment\n\n0.050,0,-1,0\n");
    std::string error;
    auto source = ReplaySource::Parse(csv, error);
    ASSERT_TRUE(source) << error;
    std::vector<AccelerationSample> frame1, frame2, frame3;
    source->Advance(0.02, frame1); // [0, 0.02): rows 0 and 0.01
    source->Advance(0.02, frame2); // [0.02, 0.04): nothing
    source->Advance(0.02, frame3); // [0.04, 0.06): row 0.05
    ASSERT_EQ(frame1.size(), 2u);
    EXPECT_TRUE(frame2.empty());
    ASSERT_EQ(frame3.size(), 1u);
    EXPECT_FLOAT_EQ(frame1[1].deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(frame3[0].deltaTime, 0.04f);
    EXPECT_EQ(frame3[0].acceleration, (Vector3{0, -1, 0}));
}

TEST(ReplaySource, MalformedLinesNameTheLine) {
    const char* cases[] = {"0,0,0,-1\n0.1,0,zero,-1\n", "0,0,0\n", "0.2,0,0,-1\n0.1,0,0,-1\n", "0,nan,0,-1\n"};
    const char* lines[] = {"line 2", "line 1", "line 2", "line 1"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::istringstream csv(cases[i]);
        std::string error;
        EXPECT_FALSE(ReplaySource::Parse(csv, error)) << cases[i];
        EXPECT_NE(error.find(lines[i]), std::string::npos) << error;
    }
}

TEST(ConstantSource, KeepsItsRateAcrossFrames) {
    ConstantSource source({0, 0, -1}, 100.0f);
    std::vector<AccelerationSample> samples;
    for (int frame = 0; frame < 60; ++frame) {
        source.Advance(1.0 / 60, samples);
    }
    EXPECT_EQ(samples.size(), 100u);
    EXPECT_FLOAT_EQ(samples[0].deltaTime, 0.01f);
}
