#include "platform/backends/native/IioAccelerometer.h"

#include "platform/core/Log.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Platform {

namespace {

constexpr float kStandardGravity = 9.80665f;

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

std::optional<std::array<float, 9>> IioAccelerometer::ParseMountMatrix(const std::string& text) {
    std::string cleaned = text;
    for (char& c : cleaned) {
        if (c == ',' || c == ';') {
            c = ' ';
        }
    }
    std::istringstream in(cleaned);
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
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::filesystem::path device = entry.path();
        if (!std::filesystem::exists(device / "in_accel_x_raw", ec)) {
            continue;
        }
        const float scale = static_cast<float>(ReadNumber(device / "in_accel_scale").value_or(1.0));
        auto found =
            std::unique_ptr<IioAccelerometer>(new IioAccelerometer(device, scale, MountMatrix(device), rateHz));
        if (found->Read()) {
            Log::Message("Accelerometer: " + device.string());
            return found;
        }
    }
    return nullptr;
}

IioAccelerometer::IioAccelerometer(std::filesystem::path device_, float scale_, std::array<float, 9> mount_,
                                   float rateHz)
    : device(std::move(device_)), scale(scale_), mount(mount_), period(1.0 / static_cast<double>(rateHz)) {}

std::optional<Vector3> IioAccelerometer::Read() const {
    const auto x = ReadNumber(device / "in_accel_x_raw");
    const auto y = ReadNumber(device / "in_accel_y_raw");
    const auto z = ReadNumber(device / "in_accel_z_raw");
    if (!x || !y || !z) {
        return std::nullopt;
    }
    const Vector3 raw =
        Vector3(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)) * (scale / kStandardGravity);
    const Vector3 mounted{mount[0] * raw.x + mount[1] * raw.y + mount[2] * raw.z,
                          mount[3] * raw.x + mount[4] * raw.y + mount[5] * raw.z,
                          mount[6] * raw.x + mount[7] * raw.y + mount[8] * raw.z};
    return -mounted;
}

void IioAccelerometer::Advance(double seconds, std::vector<AccelerationSample>& out) {
    pending += seconds;
    if (pending + 1e-9 < period) {
        return;
    }
    // sysfs gives the present value only: one reading covers the time since the last one.
    const auto g = Read();
    if (!g) {
        if (!reportedFailure) {
            Log::Error("Accelerometer " + device.string() + " stopped answering");
            reportedFailure = true;
        }
        pending = 0;
        return;
    }
    out.push_back({*g, static_cast<float>(pending)});
    pending = 0;
}

} // namespace Platform
