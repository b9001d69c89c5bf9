/*
 * Feeds short CSV texts to the replay parser and steps the result in frames, checking which
 * samples each frame receives, which text is refused and with what message. Parsing yields either
 * a source or a null result with the error string filled in, so the tests check the pointer before
 * using it. A last test checks that the constant-rate source loses no samples between frames.
 */
#include "platform/sensors/ReplaySource.h"
#include "platform/sensors/ConstantSource.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Platform;

TEST(ReplaySource, DeliversEachRowInTheFrameItsTimeFallsIn) {
    // The header, the comment and the blank line yield no samples, so three rows remain.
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
    // The step is measured from the previous row, not from the frame: 0.050 - 0.010 = 0.04, across
    // the empty frame between them.
    EXPECT_FLOAT_EQ(frame3[0].deltaTime, 0.04f);
    EXPECT_EQ(frame3[0].acceleration, (Vector3{0, -1, 0}));
}

namespace {

struct MalformedCase {
    const char* csv;
    const char* message;
};

class ReplayMalformed : public ::testing::TestWithParam<MalformedCase> {};

} // namespace

// The whole message is compared, so any change to its wording must be made in the cases too.
TEST_P(ReplayMalformed, NamesTheLine) {
    std::istringstream csv(GetParam().csv);
    std::string error;
    EXPECT_FALSE(ReplaySource::Parse(csv, error));
    EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayMalformed,
    ::testing::Values(
        MalformedCase{"0,0,0,-1\n0.1,0,zero,-1\n", "line 2: expected t,x,y,z as four numbers, got \"0.1,0,zero,-1\""},
        MalformedCase{"0,0,0\n", "line 1: expected t,x,y,z as four numbers, got \"0,0,0\""},
        MalformedCase{"0.2,0,0,-1\n0.1,0,0,-1\n", "line 2: time goes backwards"},
        MalformedCase{"0,nan,0,-1\n", "line 1: expected t,x,y,z as four numbers, got \"0,nan,0,-1\""},
        // Finite as doubles, infinite as floats.
        MalformedCase{"0,0,-0.86602e+54,-1\n", "line 1: x, y and z must lie within 1000 g"},
        MalformedCase{"0,0,0,-1\n0.1,3e38,0,-1\n", "line 2: x, y and z must lie within 1000 g"},
        MalformedCase{"0,0,1000.5,-1\n", "line 1: x, y and z must lie within 1000 g"},
        // Junk is shown escaped and cut to a readable length.
        MalformedCase{"0,0,0,\x01\xFF\n", "line 1: expected t,x,y,z as four numbers, got \"0,0,0,\\x01\\xFF\""},
        MalformedCase{"0,0,0,-1,0000000000000000000000000000000000000000000000000000000000000000000000\n",
                      "line 1: expected t,x,y,z as four numbers, got "
                      "\"0,0,0,-1,000000000000000000000000000000000000000000000000000\"\xE2\x80\xA6"},
        // Found by fuzzing: a row before the start arrived with a negative deltaTime.
        MalformedCase{"t,vt\n\n-14,0,-1,0\n", "line 3: t must lie between 0 and 10000000 seconds"},
        MalformedCase{"0,0,0,-1\n1e300,0,0,-1\n", "line 2: t must lie between 0 and 10000000 seconds"}));

// The limit itself is allowed, on either side of zero; 1000.5 is refused above.
TEST(ReplaySource, ReadingsUpTo1000gAreKept) {
    std::istringstream csv("0,1000,-1000,0\n");
    std::string error;
    const auto source = ReplaySource::Parse(csv, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->Rows()[0].g, (Vector3{1000, -1000, 0}));
}

TEST(ConstantSource, KeepsItsRateAcrossFrames) {
    ConstantSource source({0, 0, -1}, 100.0f);
    std::vector<AccelerationSample> samples;
    // A frame is worth 100 / 60 = 1.67 samples, so the fraction must carry over: dropping it each
    // time would give 60 samples in all, not 100.
    for (int frame = 0; frame < 60; ++frame) {
        source.Advance(1.0 / 60, samples);
    }
    EXPECT_EQ(samples.size(), 100u);
    EXPECT_FLOAT_EQ(samples[0].deltaTime, 0.01f);
}
