#include "platform/sensors/BrowserMotion.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr double kStandardGravity = 9.80665;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
// A sample's gap is capped so that a pause (a hidden page) does not count as one long sample.
constexpr double kMaxGap = 0.25;

// The step, in m/s², that some browsers round motion readings to.
constexpr double kGridStep = 0.1;

bool OnTenthGrid(double value) {
    const double tenths = value / kGridStep;
    return std::abs(tenths - std::round(tenths)) < 1e-4;
}

} // namespace

float BrowserMotion::Gap(std::optional<double>& last, double seconds) {
    const double gap = last ? std::clamp(seconds - *last, 0.0, kMaxGap) : 0.0;
    last = seconds;
    return static_cast<float>(gap);
}

void BrowserMotion::AddMotion(double x, double y, double z, double seconds) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        return;
    }
    const float gap = Gap(lastMotion, seconds);
    lastReading = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    // A reading that is not on the grid proves full precision; zero is on every grid.
    const bool zero = x == 0.0 && y == 0.0 && z == 0.0;
    if (!zero) {
        onGrid = OnTenthGrid(x) && OnTenthGrid(y) && OnTenthGrid(z) ? onGrid + 1 : 0;
    }
    if (!quantised && onGrid >= QuantisedAfter) {
        quantised = true;
        Log::Message(lastOrientation
                         ? "Motion readings are rounded to 0.1 m/s²; the level follows the orientation angles"
                         : "Motion readings are rounded to 0.1 m/s² and there are no orientation angles; the "
                           "level averages the rounded readings and counts the rounding in the uncertainty");
    }
    if (AnglesInUse()) {
        return;
    }
    const double scale = pullSign / kStandardGravity;
    const auto resolution = static_cast<float>(quantised ? kGridStep / kStandardGravity : 0.0);
    const Vector3 reading{static_cast<float>(x * scale), static_cast<float>(y * scale), static_cast<float>(z * scale)};
    pending.push_back({ToScreen(reading, screenTurn), gap, resolution});
}

void BrowserMotion::AddOrientation(double beta, double gamma, double seconds) {
    if (!std::isfinite(beta) || !std::isfinite(gamma)) {
        return;
    }
    if (!lastOrientation && quantised) {
        Log::Message("Orientation angles arrived; the level follows them instead of the rounded motion readings");
    }
    lastOrientation = seconds;
    const Vector3 gravity = GravityFromOrientation(beta, gamma);
    if (lastMotion && !signSettled) {
        signSettled = true;
        const double along = static_cast<double>(Dot(lastReading, gravity));
        pullSign = along > 0.0 ? 1.0 : -1.0;
        if (pullSign > 0) {
            Log::Message("Motion readings give gravity's pull, not the reaction to it");
        }
    }
    lastAngles = gravity;
    angles.SetGravity(ToScreen(gravity, screenTurn));
}

void BrowserMotion::SetScreenTurn(int degrees) {
    const int turn = ((degrees % 360) + 360) % 360;
    if (turn != screenTurn) {
        screenTurn = turn;
        angles.SetGravity(ToScreen(lastAngles, screenTurn));
    }
}

Vector3 BrowserMotion::ToScreen(const Vector3& v, int degrees) {
    // Turned counter-clockwise by the device, so the vector turns the same way in the screen's axes.
    switch (((degrees % 360) + 360) % 360) {
    case 90:
        return {-v.y, v.x, v.z};
    case 180:
        return {-v.x, -v.y, v.z};
    case 270:
        return {v.y, -v.x, v.z};
    default:
        return v;
    }
}

void BrowserMotion::Take(double seconds, std::vector<AccelerationSample>& out) {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
    // Without motion readings (or with rounded ones) the angles are all there is.
    if (AnglesInUse()) {
        angles.Advance(seconds, out);
    }
}

Vector3 BrowserMotion::GravityFromOrientation(double beta, double gamma) {
    // The device turned by Rz(alpha) Rx(beta) Ry(gamma): its last row is the earth's up axis in
    // device coordinates, whatever alpha is; gravity pulls the other way.
    const double b = beta * kDegrees;
    const double g = gamma * kDegrees;
    return {static_cast<float>(std::cos(b) * std::sin(g)), static_cast<float>(-std::sin(b)),
            static_cast<float>(-std::cos(b) * std::cos(g))};
}

} // namespace Platform
