#pragma once

#include "platform/backends/native/SpscQueue.h"
#include "platform/sensors/AccelerometerSource.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace Platform {

// The Linux kernel's accelerometer (industrial I/O, /sys/bus/iio/devices). Each sysfs read
// can be a bus transfer of a millisecond or more, so a sensor thread of its own polls at a
// fixed rate and hands the samples over through a lock-free queue; the frame only drains it
// and never waits. Readings are (raw + offset) × scale per axis, in g, turned by the device's
// mount matrix and negated: the kernel reports the reaction to gravity (+z face up), the app
// wants gravity's pull.
class IioAccelerometer final : public AccelerometerSource {
public:
    // The first accelerometer under root, already reading, or nothing when there is none.
    static std::unique_ptr<IioAccelerometer> Find(const std::filesystem::path& root = "/sys/bus/iio/devices",
                                                  float rateHz = 100.0f);

    // "x1, y1, z1; x2, y2, z2; x3, y3, z3", rows of the matrix; nothing when malformed.
    static std::optional<std::array<float, 9>> ParseMountMatrix(const std::string& text);

    // Stops the sensor thread and waits for it: at most one read.
    ~IioAccelerometer() override;

    // Appends the samples the sensor thread has read since the last call; `seconds` is unused,
    // each sample carries the time since the reading before it.
    void Advance(double seconds, std::vector<AccelerationSample>& out) override;
    // One reading in g in the device frame; nothing when the device stopped answering.
    std::optional<Vector3> Read() const;

private:
    struct Axes {
        std::array<float, 3> scale;
        std::array<float, 3> offset;
    };
    IioAccelerometer(std::filesystem::path device, Axes axes, std::array<float, 9> mount, float rateHz);
    void Poll(std::stop_token stop);

    // Fixed before the thread starts; the thread only reads them.
    const std::filesystem::path device;
    const Axes axes;
    const std::array<float, 9> mount;
    const std::chrono::nanoseconds period;

    // About 2.5 s at 100 Hz: room for a long frame.
    SpscQueue<AccelerationSample, 256> samples;
    std::atomic<bool> failed{false}; // set by the thread, logged by the frame
    bool reportedFailure = false;
    std::mutex wakeMutex; // only for the thread's timed wait, which a stop interrupts
    std::condition_variable_any wake;
    std::jthread thread; // last: it stops (and is joined) before everything above goes
};

} // namespace Platform
