/*
 * Runs the accelerometer reader against a temporary directory laid out like the kernel's sysfs
 * files. Tests rewrite or remove those files to imitate movement, driver variants and a stalled
 * device, then read either one value with Read or the batches that the sensor's thread gathers,
 * drained with Advance. Raw values become m/s², then g, with the sign turned so that they show
 * gravity's pull.
 */
#include "platform/backends/native/IioAccelerometer.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A fake sysfs tree with one accelerometer lying face up: the kernel reports +1 g on z.
class FakeIio : public ::testing::Test {
protected:
    FakeIio() {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/spirit-iio-XXXXXX";
        root = mkdtemp(pattern);
        device = root / "iio:device0";
        fs::create_directories(device);
        fs::create_directories(root / "iio:device1"); // a sensor of another kind
        // With this scale the raw 512 below gives 512 × 0.019154 = 9.807 m/s², which is 1 g.
        Write("in_accel_scale", "0.019154");
        Write("in_accel_x_raw", "0");
        Write("in_accel_y_raw", "0");
        Write("in_accel_z_raw", "512");
    }
    // Runs after the test body has ended, so a sensor held there is already destroyed when its
    // files go.
    ~FakeIio() override { fs::remove_all(root); }
    void Write(const char* name, const char* text) { std::ofstream(device / name) << text << "\n"; }

    fs::path root;
    fs::path device;
};

// Drains the sensor until a sample passes `wanted` (or a generous while passes); returns what
// came, nothing when no sample passed.
template <typename Wanted>
std::vector<AccelerationSample> NextSamples(IioAccelerometer& sensor, Wanted wanted) {
    std::vector<AccelerationSample> samples;
    // Waits at least 2 s in all before giving up, which leaves room for a slow machine.
    for (int i = 0; i < 400; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Only the last batch is kept. It is returned whole, so it can also hold samples that do
        // not pass.
        samples.clear();
        sensor.Advance(0, samples);
        if (std::any_of(samples.begin(), samples.end(), wanted)) {
            return samples;
        }
    }
    return {};
}

} // namespace

TEST_F(FakeIio, ReadsGravitysPullInGOnItsOwnThread) {
    auto sensor = IioAccelerometer::Find(root, 200.0f);
    ASSERT_TRUE(sensor);
    const auto g = sensor->Read();
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->z, -1.0f, 0.01f); // face up reads (0, 0, -1)

    const std::vector<AccelerationSample> samples = NextSamples(*sensor, [](const auto&) { return true; });
    ASSERT_FALSE(samples.empty());
    for (const AccelerationSample& sample : samples) {
        EXPECT_NEAR(sample.acceleration.z, -1.0f, 0.01f);
        EXPECT_GT(sample.deltaTime, 0.0f);
        EXPECT_LT(sample.deltaTime, 1.0f);
    }
    // The thread follows the device: turned face down.
    Write("in_accel_z_raw", "-512");
    EXPECT_FALSE(NextSamples(*sensor, [](const AccelerationSample& s) { return s.acceleration.z > 0.99f; }).empty());
}

TEST_F(FakeIio, AStalledDeviceIsReportedOnceAndPickedUpAgain) {
    auto sensor = IioAccelerometer::Find(root, 200.0f);
    ASSERT_TRUE(sensor);
    LogCapture log;
    // One missing axis file is enough to make the device count as stalled.
    fs::remove(device / "in_accel_y_raw");
    const std::string stopped = "Accelerometer " + device.string() + " stopped answering";
    std::vector<AccelerationSample> drained;
    for (int i = 0; i < 400 && log.Count(stopped) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sensor->Advance(0, drained);
    }
    EXPECT_EQ(log.Count(stopped), 1);
    Write("in_accel_y_raw", "0");
    EXPECT_FALSE(NextSamples(*sensor, [](const auto&) { return true; }).empty());
    // Recovery must not log the message a second time.
    EXPECT_EQ(log.Count(stopped), 1);
}

namespace {

struct AxisCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    Vector3 expected; // gravity's pull in g, with the identity mount
};

class IioAxes : public FakeIio, public ::testing::WithParamInterface<AxisCase> {};

} // namespace

// value = (raw + offset) × scale, per axis where the driver says so, in m/s² before the
// conversion to g.
TEST_P(IioAxes, ScaleAndOffsetPerAxis) {
    // Replaces the fixture's scale, so that a case without a shared scale of its own works in
    // plain m/s². The fixture's raw 512 on z also remains unless a case overwrites it, as each of
    // them does.
    Write("in_accel_scale", "1");
    for (const auto& [name, text] : GetParam().files) {
        Write(name, text);
    }
    const auto g = IioAccelerometer::Find(root)->Read();
    ASSERT_TRUE(g);
    const float k = 9.80665f;
    // Both sides are turned back into m/s², so the tolerance is 0.001 m/s² and not 0.001 g.
    EXPECT_NEAR(g->x * k, GetParam().expected.x * k, 1e-3f);
    EXPECT_NEAR(g->y * k, GetParam().expected.y * k, 1e-3f);
    EXPECT_NEAR(g->z * k, GetParam().expected.z * k, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IioAxes,
    ::testing::Values(
        AxisCase{"SharedScale",
                 {{"in_accel_x_raw", "100"}, {"in_accel_z_raw", "200"}, {"in_accel_scale", "0.05"}},
                 {-5 / 9.80665f, 0, -10 / 9.80665f}},
        AxisCase{"PerAxisScaleWins",
                 {{"in_accel_x_raw", "100"},
                  {"in_accel_y_raw", "100"},
                  {"in_accel_z_raw", "100"},
                  {"in_accel_scale", "0.05"},
                  {"in_accel_y_scale", "0.02"}},
                 {-5 / 9.80665f, -2 / 9.80665f, -5 / 9.80665f}},
        AxisCase{"PerAxisOffsets",
                 {{"in_accel_x_raw", "10"},
                  {"in_accel_x_offset", "-4"},
                  {"in_accel_z_raw", "500"},
                  {"in_accel_z_offset", "12"},
                  {"in_accel_z_scale", "0.5"}},
                 {-6 / 9.80665f, 0, -256 / 9.80665f}},
        AxisCase{"SharedOffset",
                 {{"in_accel_x_raw", "1"}, {"in_accel_y_raw", "2"}, {"in_accel_z_raw", "3"}, {"in_accel_offset", "1"}},
                 {-2 / 9.80665f, -3 / 9.80665f, -4 / 9.80665f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FakeIio, AppliesTheMountMatrix) {
    Write("in_accel_x_raw", "512");
    Write("in_accel_z_raw", "0");
    // Semicolons separate the rows. The device's (1, 0, 0) g becomes (0, -1, 0) through the second
    // row, and the change of sign then makes y +1.
    Write("mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, 1");
    const auto g = IioAccelerometer::Find(root)->Read();
    EXPECT_NEAR(g->y, 1.0f, 0.01f);
    EXPECT_NEAR(g->x, 0.0f, 0.01f);
}

TEST(IioAccelerometer, MountMatrixText) {
    EXPECT_TRUE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0; 0, 0, 1"));
    EXPECT_TRUE(IioAccelerometer::ParseMountMatrix("-1,0,0;0,-1,0;0,0,1"));
    // Exactly three rows are accepted: two are too few, and a trailing fourth is refused as well.
    EXPECT_FALSE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0"));
    EXPECT_FALSE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0; 0, 0, 1; 4"));
    EXPECT_FALSE(IioAccelerometer::Find("/nonexistent/iio"));
}
