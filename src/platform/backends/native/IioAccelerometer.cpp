/*
 * Reads a Linux IIO accelerometer through the text files in its device folder and delivers timed
 * samples in g. Find takes the first device that answers a trial Read and starts a thread running
 * Poll, which pushes readings into a queue. Advance empties that queue for the caller and logs a
 * failure once; the queue and the atomic failed flag carry the results from one side to the other.
 */
#include "platform/backends/native/IioAccelerometer.h"

#include "platform/core/Log.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Platform {

namespace {

constexpr float kStandardGravity = 9.80665f;

// A missing file, text that is no number and a value that is not finite all come back as nullopt,
// so callers have one failure to handle.
std::optional<double> ReadNumber(const std::filesystem::path& file) {
    std::ifstream in(file);
    double value = 0;
    if (in >> value && std::isfinite(value)) {
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (std::getline(in, line)) {
        return line;
    }
    return std::nullopt;
}

constexpr std::array<float, 9> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr const char* kAxisNames[] = {"x", "y", "z"};

// A driver may give one scale and offset for all axes, or one per axis, which wins.
float AxisValue(const std::filesystem::path& device, const char* axis, const char* what, double fallback) {
    // For x and "scale" the order is in_accel_x_scale, then in_accel_scale, then the fallback.
    const double shared = ReadNumber(device / (std::string("in_accel_") + what)).value_or(fallback);
    return static_cast<float>(ReadNumber(device / (std::string("in_accel_") + axis + "_" + what)).value_or(shared));
}

std::array<float, 9> MountMatrix(const std::filesystem::path& device) {
    for (const char* name : {"mount_matrix", "in_mount_matrix", "in_accel_mount_matrix"}) {
        if (auto text = ReadLine(device / name)) {
            if (auto matrix = IioAccelerometer::ParseMountMatrix(*text)) {
                return *matrix;
            }
            Log::Warning("Accelerometer mount matrix \"" + *text + "\" is malformed; using the identity");
        }
    }
    return kIdentity;
}

} // namespace

// Separators become spaces, so "1, 0, 0; 0, 1, 0; 0, 0, 1" reads as nine numbers, row by row.
// Fewer than nine, or anything left after them, makes the text malformed.
std::optional<std::array<float, 9>> IioAccelerometer::ParseMountMatrix(const std::string& text) {
    std::string cleaned = text;
    for (char& c : cleaned) {
        if (c == ',' || c == ';') {
            c = ' ';
        }
    }
    std::istringstream in(cleaned);
    // The classic locale keeps "." as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    std::array<float, 9> m{};
    for (float& v : m) {
        if (!(in >> v) || !std::isfinite(v)) {
            return std::nullopt;
        }
    }
    std::string rest;
    return (in >> rest) ? std::nullopt : std::optional(m);
}

std::unique_ptr<IioAccelerometer> IioAccelerometer::Find(const std::filesystem::path& root, float rateHz) {
    std::error_code ec;
    // With the error code, a root that cannot be opened gives an empty loop and a null result
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::filesystem::path device = entry.path();
        if (!std::filesystem::exists(device / "in_accel_x_raw", ec)) {
            continue;
        }
        Axes axes{};
        for (size_t i = 0; i < 3; ++i) {
            axes.scale[i] = AxisValue(device, kAxisNames[i], "scale", 1.0);
            axes.offset[i] = AxisValue(device, kAxisNames[i], "offset", 0.0);
        }
        auto found = std::unique_ptr<IioAccelerometer>(new IioAccelerometer(device, axes, MountMatrix(device), rateHz));
        if (found->Read()) {
            Log::Message("Accelerometer: " + device.string());
            IioAccelerometer* sensor = found.get();
            // The thread holds a plain pointer to the sensor, which stays valid when the
            // unique_ptr is moved because the object itself does not move.
            found->thread = std::jthread([sensor](std::stop_token stop) { sensor->Poll(stop); });
            return found;
        }
    }
    return nullptr;
}

// rateHz must be above zero, as the period is its inverse: 50 Hz gives 20 ms.
IioAccelerometer::IioAccelerometer(std::filesystem::path device_, Axes axes_, std::array<float, 9> mount_, float rateHz)
    : device(std::move(device_)), axes(axes_), mount(mount_),
      period(std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::duration<double>(1.0 / static_cast<double>(rateHz)))) {}

// Destroying the jthread requests a stop, which ends Poll's wait, and joins it. The members Poll
// uses must outlive the thread, so it has to be declared after them.
IioAccelerometer::~IioAccelerometer() = default;

std::optional<Vector3> IioAccelerometer::Read() const {
    float raw[3];
    for (size_t i = 0; i < 3; ++i) {
        const auto value = ReadNumber(device / (std::string("in_accel_") + kAxisNames[i] + "_raw"));
        if (!value) {
            return std::nullopt;
        }
        // The offset is added before scaling, and the division turns m/s² into g: a scaled value
        // of 9.80665 becomes 1.
        raw[i] = (static_cast<float>(*value) + axes.offset[i]) * axes.scale[i] / kStandardGravity;
    }
    const Vector3 mounted{mount[0] * raw[0] + mount[1] * raw[1] + mount[2] * raw[2],
                          mount[3] * raw[0] + mount[4] * raw[1] + mount[5] * raw[2],
                          mount[6] * raw[0] + mount[7] * raw[1] + mount[8] * raw[2]};
    // The sign is flipped after mounting, so (0, 0, 1) is returned as (0, 0, -1).
    return -mounted;
}

// The sensor thread: one reading a period, each with the time since the one before. A reading
// the full queue cannot take is dropped and its time handed to the next one.
void IioAccelerometer::Poll(std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point next = last + period;
    float carried = 0.0f;
    while (true) {
        {
            std::unique_lock lock(wakeMutex);
            // The predicate is always false, so a spurious wake goes back to waiting; only the due
            // time or a stop request ends it.
            wake.wait_until(lock, stop, next, [] { return false; });
        }
        if (stop.stop_requested()) {
            return;
        }
        const std::optional<Vector3> g = Read();
        const Clock::time_point now = Clock::now();
        // Behind after a slow read: start again from now rather than catch up in a burst.
        next = std::max(next + period, now);
        if (!g) {
            // last and carried are left alone here, so the next good sample's time also covers the
            // failed reading.
            failed.store(true, std::memory_order_relaxed);
            continue;
        }
        const float deltaTime = std::chrono::duration<float>(now - last).count() + carried;
        last = now;
        // If a sample 0.02 s long finds the queue full, the next one, 0.02 s later, reports 0.04
        // s, and the times still add up.
        carried = samples.Push({*g, deltaTime}) ? 0.0f : deltaTime;
    }
}

void IioAccelerometer::Advance(double, std::vector<AccelerationSample>& out) {
    while (const std::optional<AccelerationSample> sample = samples.Pop()) {
        out.push_back(*sample);
    }
    // The flag is checked after the queue is drained, so samples already waiting are still
    // delivered.
    if (!reportedFailure && failed.load(std::memory_order_relaxed)) {
        Log::Error("Accelerometer " + device.string() + " stopped answering");
        reportedFailure = true;
    }
}

} // namespace Platform
