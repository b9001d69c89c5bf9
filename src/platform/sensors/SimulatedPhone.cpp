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
    // Raising the top edge by p tips gravity towards the bottom edge; raising the right edge
    // by r tips it towards the left edge.
    const float p = pitch * Deg2Rad, r = roll * Deg2Rad;
    return Normalized(Vector3{-std::sin(r), -std::sin(p), -std::cos(p) * std::cos(r)});
}

void SimulatedPhone::Advance(double seconds, std::vector<AccelerationSample>& out) {
    const size_t first = out.size();
    steady.SetGravity(Gravity());
    steady.Advance(seconds, out);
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
