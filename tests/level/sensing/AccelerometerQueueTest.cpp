/*
 * Checks the running mean of accelerometer samples: which samples count, how long they stay, and
 * how the calibration and the zero reference turn the result. Tests feed samples through a scene,
 * let a frame pass and read curAcc, whose two flags choose the calibrated and the zeroed form. The
 * averaging time comes from the settings when the scene is built and can be changed later through
 * SetCalcTime. Most of the cases are tables of parameters, so a new situation usually needs only a
 * new row.
 */
#include "level/sensing/CaseName.h"
#include "level/sensing/SensingScene.h"

#include "platform/core/LogCapture.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using Platform::AccelerationSample;
using Platform::Vector3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The log checks count this text, so it has to change together with the queue's own message.
const char* const kDroppedSample = "AccelerometerQueue: dropped an accelerometer sample with a non-finite reading or "
                                   "an invalid deltaTime; later ones are dropped without a message";

// Samples along x, so that the mean is easy to follow: {x, deltaTime}.
struct WindowFrame {
    // One frame of a case: the samples pushed before the tick, then the mean and the number of
    // samples left after it. A calcTimeBefore is applied before the samples go in.
    std::vector<std::pair<float, float>> samples;
    float mean;
    size_t kept;
    std::optional<float> calcTimeBefore = std::nullopt;
};

struct WindowCase {
    const char* name;
    float calcTime;
    std::vector<WindowFrame> frames;
};

class QueueWindow : public ::testing::TestWithParam<WindowCase> {};

} // namespace

TEST_P(QueueWindow, MeansAndTrimsBySampleTime) {
    SensingScene scene;
    // Has to be set before Build, as the queue loads its averaging time then.
    scene.engine.Settings().SetFloat("CalcTime", GetParam().calcTime);
    scene.Build();
    int frame = 0;
    for (const WindowFrame& f : GetParam().frames) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        if (f.calcTimeBefore) {
            AccelerometerQueue::SetCalcTime(*f.calcTimeBefore);
        }
        for (const auto& [x, dt] : f.samples) {
            scene.engine.GetInput().PushSample({{x, 0, 0}, dt});
        }
        scene.engine.Tick(1.0f / 60);
        // The mean is taken before the trimming, so it can include samples that the count on the
        // next line no longer has.
        EXPECT_EQ(AccelerometerQueue::curAcc(false, false), (Vector3{f.mean, 0, 0}));
        EXPECT_EQ(AccelerometerQueue::Instance->Events().size(), f.kept);
    }
}

// Samples go from the oldest on while their total time exceeds the averaging time, but the newest
// stays. With 0.5 s, samples 1 and 3 of 0.25 s fit exactly. Adding 5 gives a mean of (1 + 3 + 5) /
// 3 = 3 and then drops 1, so an empty frame after it gives (3 + 5) / 2 = 4. Quarter seconds are
// exact in binary, so the limit is met without rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueWindow,
    ::testing::Values(
        WindowCase{
            "CalcTimeZeroKeepsOnlyTheNewest", 0.0f, {{{{1, .1f}, {3, .1f}}, 2, 1}, {{{5, .1f}}, 4, 1}, {{}, 5, 1}}},
        WindowCase{
            "WindowOfExactlyCalcTimeIsKept", 0.5f, {{{{1, .25f}, {3, .25f}}, 2, 2}, {{{5, .25f}}, 3, 2}, {{}, 4, 2}}},
        WindowCase{"NewestSampleOutlivesItsOwnDeltaTime", 0.5f, {{{{1, .25f}}, 1, 1}, {{{3, 2}}, 2, 1}, {{}, 3, 1}}},
        WindowCase{"MeanIsNotWeightedByDeltaTime", 1.0f, {{{{1, .01f}, {4, .5f}}, 2.5f, 2}}},
        WindowCase{"SamplesTrimmedInAFrameStillCountInItsMean", 0.25f, {{{{1, .25f}, {3, .25f}, {5, .25f}}, 3, 1}}},
        WindowCase{"LoweredCalcTimeTrimsAtTheNextFrame",
                   1.0f,
                   {{{{1, .25f}, {3, .25f}, {5, .25f}}, 3, 3}, {{}, 3, 1, 0.25f}, {{}, 5, 1}}}),
    CaseName());

TEST(AccelerometerQueue, StartsFiniteAndUnnormalised) {
    SensingScene scene;
    scene.Build();
    scene.Frame({});
    // Before the first sample the mean has a fixed finite value, in the calibrated and zeroed form
    // too.
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false), (Vector3{0, 1, 0}));
    EXPECT_EQ(AccelerometerQueue::curAcc(true, true), (Vector3{0, 1, 0}));

    // The starting value must not enter the mean: averaged with (0, 1, 0) this sample would give a
    // length of about 1.12 instead of 2.
    scene.Frame({{{0, 0, -2}, 0.01f}});
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false).Magnitude(), 2.0f); // follows the measured strength
}

TEST(AccelerometerQueue, CalcTimeIsLoadedAndWrittenAtOnce) {
    SensingScene scene;
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 0.4f);
    scene.engine.Settings().SetFloat("CalcTime", 1.5f);
    scene.Build();
    // Two samples of 0.5 s make 1 s, which fits in 1.5 s, so both stay until the time is lowered.
    scene.Frame({{{1, 0, 0}, 0.5f}, {{1, 0, 0}, 0.5f}});
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 1.5f);

    AccelerometerQueue::SetCalcTime(0.25f);
    EXPECT_EQ(scene.engine.Settings().GetFloat("CalcTime"), 0.25f);
    EXPECT_EQ(AccelerometerQueue::Instance->Events().size(), 2u); // trimmed at the next frame only
    scene.Frame({});
    // The total of 1 s is now above 0.25 s, so only the newest sample is left, although it lasts
    // 0.5 s itself.
    EXPECT_EQ(AccelerometerQueue::Instance->Events().size(), 1u);
}

TEST(AccelerometerQueue, DefaultCalcTimeWhenAbsent) {
    SensingScene scene;
    scene.Build();
    scene.Frame({});
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 0.4f);
}

TEST(AccelerometerQueue, NonFiniteCalcTimeIsRefused) {
    // Created before the scene, so that it also catches what is logged while the settings load.
    Platform::LogCapture log;
    SensingScene scene;
    scene.engine.Settings().SetFloat("CalcTime", kNaN);
    scene.Build();
    scene.Frame({});
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 0.4f);
    EXPECT_TRUE(std::isnan(scene.engine.Settings().GetFloat("CalcTime"))); // the stored value is left alone
    EXPECT_EQ(log.Count("AccelerometerQueue: the stored averaging time is not finite; using 0.4 s"), 1);

    AccelerometerQueue::SetCalcTime(0.8f);
    // The refused value must change neither the time in force nor the stored one, so both stay at
    // 0.8.
    AccelerometerQueue::SetCalcTime(kInf);
    EXPECT_EQ(AccelerometerQueue::CalcTime(), 0.8f);
    EXPECT_EQ(scene.engine.Settings().GetFloat("CalcTime"), 0.8f);
    EXPECT_EQ(log.Count("AccelerometerQueue: ignored an averaging time that is not finite"), 1);
}

namespace {

struct BadSampleCase {
    const char* name;
    AccelerationSample sample;
};

class QueueBadSample : public ::testing::TestWithParam<BadSampleCase> {};

} // namespace

// A bad reading would poison the mean for a whole window and a bad deltaTime would stop the
// trimming; such samples are dropped, with one log line however many come.
TEST_P(QueueBadSample, IsDroppedWithOneWarning) {
    Platform::LogCapture log;
    SensingScene scene;
    scene.Build();
    const AccelerationSample bad = GetParam().sample;

    scene.Frame({{{1, 0, 0}, 0.01f}, bad, bad});
    // A frame with nothing but a bad sample keeps the earlier mean and window.
    scene.Frame({bad});
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false), (Vector3{1, 0, 0}));
    EXPECT_EQ(AccelerometerQueue::Instance->Events().size(), 1u);
    EXPECT_EQ(log.Count(kDroppedSample), 1);

    scene.Frame({{{3, 0, 0}, 0.01f}, bad});
    // (1 + 3) / 2: the five bad samples so far have added nothing to the sum or to the number of
    // samples.
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false), (Vector3{2, 0, 0}));
    EXPECT_EQ(log.Count(kDroppedSample), 1);
    for (const bool calibrated : {false, true}) {
        for (const bool zeroed : {false, true}) {
            EXPECT_TRUE(Platform::IsFinite(AccelerometerQueue::curAcc(calibrated, zeroed)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueBadSample,
                         ::testing::Values(BadSampleCase{"NaNReading", {{kNaN, 0, -1}, 0.01f}},
                                           BadSampleCase{"InfiniteReading", {{0, -kInf, 0}, 0.01f}},
                                           BadSampleCase{"NaNDeltaTime", {{0, 0, -1}, kNaN}},
                                           BadSampleCase{"InfiniteDeltaTime", {{0, 0, -1}, kInf}},
                                           BadSampleCase{"NegativeDeltaTime", {{0, 0, -1}, -0.01f}}),
                         CaseName());

namespace {

// A right-handed rotation about one device axis, in double: a reference independent of the
// queue's own math.
Vector3 RotateAbout(char axis, float degrees, const Vector3& v) {
    // Follows the right-hand rule: 90 degrees about x takes (0, 1, 0) to (0, 0, 1). The component
    // along the axis is passed on unchanged.
    const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const double x = v.x, y = v.y, z = v.z;
    switch (axis) {
    case 'x':
        return {v.x, static_cast<float>(y * c - z * s), static_cast<float>(y * s + z * c)};
    case 'y':
        return {static_cast<float>(x * c + z * s), v.y, static_cast<float>(-x * s + z * c)};
    default:
        return {static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c), v.z};
    }
}

struct CalibrationCase {
    Vector3 angles;
    int side;
    Vector3 gravity;
    float zAngleSign; // how the side turns the stored z angle
};

class QueueCalibration : public ::testing::TestWithParam<CalibrationCase> {};

} // namespace

// Rz(±z) acts first, then Rx(-x), then Ry(y).
TEST_P(QueueCalibration, TurnsTheMeanByTheSlotInForce) {
    const CalibrationCase& c = GetParam();
    SensingScene scene;
    scene.Build();
    CalibrationManager::SetCalibrationVector(c.angles);
    CalibrationManager::SetSide(c.side);
    scene.Hold(c.gravity);

    // The innermost call acts first. The z angle's sign depends on the side: with z = 10 and
    // gravity (0, -1, 0), side 0 gives about (0.174, -0.985, 0) and side 1 gives (-0.174, -0.985,
    // 0).
    const Vector3 expected = RotateAbout(
        'y', c.angles.y, RotateAbout('x', -c.angles.x, RotateAbout('z', c.zAngleSign * c.angles.z, c.gravity)));
    // The uncalibrated form must stay exactly the input, whatever the slot holds.
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false), c.gravity);
    ExpectNear(AccelerometerQueue::curAcc(true, false), expected);
}

// Gravity along z is not moved by the z turn, so those rows show the x and y angles alone, and
// gravity along y shows the z sign. In these rows sides 0 and 3 keep the sign and the others, -1
// included, reverse it. Rows with three angles would fail if the order of the turns changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueCalibration,
    ::testing::Values(CalibrationCase{{0, 0, 0}, 7, {0.3f, -0.4f, -0.8f}, 1}, // a reset slot: identity
                      CalibrationCase{{0, 0, 0}, 0, {0.3f, -0.4f, -0.8f}, 1},
                      CalibrationCase{{10, 0, 0}, 7, {0, 0, -1}, -1}, CalibrationCase{{0, 10, 0}, 7, {0, 0, -1}, -1},
                      CalibrationCase{{0, 0, 10}, 0, {0, -1, 0}, 1}, CalibrationCase{{0, 0, 10}, 3, {0, -1, 0}, 1},
                      CalibrationCase{{0, 0, 10}, 1, {0, -1, 0}, -1}, CalibrationCase{{0, 0, 10}, 2, {0, -1, 0}, -1},
                      CalibrationCase{{0, 0, 10}, 4, {0, -1, 0}, -1}, CalibrationCase{{0, 0, 10}, 7, {0, -1, 0}, -1},
                      CalibrationCase{{0, 0, 10}, 5, {0, -1, 0}, -1}, CalibrationCase{{0, 0, 10}, -1, {0, -1, 0}, -1},
                      CalibrationCase{{10, 20, 30}, 0, {0.3f, -0.5f, -0.8f}, 1},
                      CalibrationCase{{10, 20, 30}, 2, {0.3f, -0.5f, -0.8f}, -1},
                      CalibrationCase{{-3, 1.5f, 0.7f}, 3, {0.02f, -0.99f, -0.1f}, 1}));

TEST(AccelerometerQueue, ZeroedFormsEqualPlainOnesAtTheDefaultReference) {
    SensingScene scene;
    scene.Build();
    CalibrationManager::SetCalibrationVector({2, -3, 4});
    scene.Hold({0.2f, -0.3f, -0.9f});
    // Compared exactly: at the default reference the zeroing must not add even a rounding error,
    // with or without calibration.
    EXPECT_EQ(AccelerometerQueue::curAcc(false, true), AccelerometerQueue::curAcc(false, false));
    EXPECT_EQ(AccelerometerQueue::curAcc(true, true), AccelerometerQueue::curAcc(true, false));
}

TEST(AccelerometerQueue, ZeroedFormsFollowTheReferenceAtEachCall) {
    SensingScene scene;
    scene.Build();
    scene.Hold({0, -1, 0});
    CalibrationManager::SetZeroedVector({0, -1, 0}); // no frame in between
    // A reading equal to the reference comes out as (0, 0, -1), the direction that stands for
    // level here.
    ExpectNear(AccelerometerQueue::curAcc(false, true), {0, 0, -1});
    ExpectNear(AccelerometerQueue::curAcc(true, true), {0, 0, -1});
    EXPECT_EQ(AccelerometerQueue::curAcc(false, false), (Vector3{0, -1, 0}));
}
