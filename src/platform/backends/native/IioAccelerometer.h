#pragma once

#include "platform/sensors/AccelerometerSource.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace Platform {

// The Linux kernel's accelerometer (industrial I/O, /sys/bus/iio/devices), polled at a fixed
// rate. Readings are scaled to g, turned by the device's mount matrix and negated: the kernel
// reports the reaction to gravity (+z face up), the app wants gravity's pull.
class IioAccelerometer final : public AccelerometerSource {
public:
    // The first accelerometer under root, or nothing when the machine has none.
    static std::unique_ptr<IioAccelerometer> Find(const std::filesystem::path& root = "/sys/bus/iio/devices",
                                                  float rateHz = 100.0f);

    // "x1, y1, z1; x2, y2, z2; x3, y3, z3", rows of the matrix; nothing when malformed.
    static std::optional<std::array<float, 9>> ParseMountMatrix(const std::string& text);

    void Advance(double seconds, std::vector<AccelerationSample>& out) override;
    // One reading in g in the device frame; nothing when the device stopped answering.
    std::optional<Vector3> Read() const;

private:
    IioAccelerometer(std::filesystem::path device, float scale, std::array<float, 9> mount, float rateHz);

    std::filesystem::path device;
    float scale;
    std::array<float, 9> mount;
    double period;
    double pending = 0.0;
    bool reportedFailure = false;
};

} // namespace Platform
