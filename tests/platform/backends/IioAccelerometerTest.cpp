#include "platform/backends/native/IioAccelerometer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A fake sysfs tree with one accelerometer lying face up: the kernel reports +1 g on z.
class FakeIio : public ::testing::Test {
protected:
    FakeIio() {
        char pattern[] = "/tmp/spirit-iio-XXXXXX";
        root = mkdtemp(pattern);
        device = root / "iio:device0";
        fs::create_directories(device);
        fs::create_directories(root / "iio:device1"); // a sensor of another kind
        Write("in_accel_scale", "0.019154");
        Write("in_accel_x_raw", "0");
        Write("in_accel_y_raw", "0");
        Write("in_accel_z_raw", "512");
    }
    ~FakeIio() override { fs::remove_all(root); }
    void Write(const char* name, const char* text) { std::ofstream(device / name) << text << "\n"; }

    fs::path root;
    fs::path device;
};

} // namespace

TEST_F(FakeIio, ReadsGravitysPullInG) {
    auto sensor = IioAccelerometer::Find(root);
    ASSERT_TRUE(sensor);
    const auto g = sensor->Read();
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->z, -1.0f, 0.01f); // face up reads (0, 0, -1)
    std::vector<AccelerationSample> samples;
    sensor->Advance(0.005, samples);
    EXPECT_TRUE(samples.empty());
    sensor->Advance(1.0 / 60, samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_NEAR(samples[0].deltaTime, 0.005f + 1.0f / 60, 1e-6f);
}

TEST_F(FakeIio, AppliesTheMountMatrix) {
    Write("in_accel_x_raw", "512");
    Write("in_accel_z_raw", "0");
    Write("mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, 1");
    const auto g = IioAccelerometer::Find(root)->Read();
    EXPECT_NEAR(g->y, 1.0f, 0.01f);
    EXPECT_NEAR(g->x, 0.0f, 0.01f);
}

TEST(IioAccelerometer, MountMatrixText) {
    EXPECT_TRUE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0; 0, 0, 1"));
    EXPECT_TRUE(IioAccelerometer::ParseMountMatrix("-1,0,0;0,-1,0;0,0,1"));
    EXPECT_FALSE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0"));
    EXPECT_FALSE(IioAccelerometer::ParseMountMatrix("1, 0, 0; 0, 1, 0; 0, 0, 1; 4"));
    EXPECT_FALSE(IioAccelerometer::Find("/nonexistent/iio"));
}
