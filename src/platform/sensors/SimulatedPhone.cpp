#include "platform/sensors/SimulatedPhone.h"

#include "platform/math/MathUtil.h"

#include <cmath>

namespace Platform {

SimulatedPhone::SimulatedPhone(float rateHz, float noiseG) : steady(Gravity(), rateHz), noise(noiseG) {}

void SimulatedPhone::SetTilt(float pitchDegrees, float rollDegrees) {
    pitch = Clamp(pitchDegrees, -90.0f, 90.0f);
    roll = Clamp(rollDegrees, -90.0f, 90.0f);
}

Vector3 SimulatedPhone::Gravity() const {
    // Gravity in the surface's frame, which is the device frame of the phone lying face up:
    // raising the top edge by p tips gravity towards the bottom edge, raising the right edge
    // by r towards the left edge.
    const float p = pitch * Deg2Rad, r = roll * Deg2Rad;
    Vector3 g = Normalized(Vector3{-std::sin(r), -std::sin(p), -std::cos(p) * std::cos(r)});
    if (turned) {
        g = {-g.x, -g.y, g.z};
    }
    if (edge == FaceUp) {
        return g;
    }
    // Upright on the bottom edge the screen faces the surface's -y, and the surface's up is
    // the device's y; the other edges turn that in the screen's plane by quarter turns.
    const Vector3 upright{g.x, g.z, -g.y};
    constexpr float quarter[] = {180, 90, 0, -90}; // by edge: top, right, bottom, left
    const float a = quarter[edge] * Deg2Rad;
    return {upright.x * std::cos(a) - upright.y * std::sin(a), upright.x * std::sin(a) + upright.y * std::cos(a),
            upright.z};
}

void SimulatedPhone::Advance(double seconds, std::vector<AccelerationSample>& out) {
    const size_t first = out.size();
    steady.SetGravity(Gravity());
    steady.Advance(seconds, out);
    for (size_t i = first; i < out.size(); ++i) {
        out[i].acceleration += bias;
    }
    if (noise <= 0.0f) {
        return;
    }
    // A small linear congruential generator: repeatable, and enough for jitter.
    const auto next = [this] {
        seed = seed * 1664525u + 1013904223u;
        return (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * 2.0f;
    };
    for (size_t i = first; i < out.size(); ++i) {
        out[i].acceleration += Vector3{next(), next(), next()} * noise;
    }
}

} // namespace Platform
