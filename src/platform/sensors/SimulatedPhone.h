#pragma once

#include "platform/sensors/ConstantSource.h"

namespace Platform {

// A phone that exists only in software, for machines without an accelerometer: a pose given
// as two tilt angles, read at a fixed rate, optionally with sensor noise.
class SimulatedPhone final : public AccelerometerSource {
public:
    explicit SimulatedPhone(float rateHz = 100.0f, float noiseG = 0.0f);

    // Degrees the top edge and the right edge are raised; both 0 lies flat, face up.
    float Pitch() const { return pitch; }
    float Roll() const { return roll; }
    void SetTilt(float pitchDegrees, float rollDegrees);
    void Nudge(float pitchDegrees, float rollDegrees) { SetTilt(pitch + pitchDegrees, roll + rollDegrees); }
    void Level() { SetTilt(0, 0); }
    // Gravity in the device frame for the present pose, in g.
    Vector3 Gravity() const;

    void Advance(double seconds, std::vector<AccelerationSample>& out) override;

private:
    float pitch = 0.0f;
    float roll = 0.0f;
    ConstantSource steady; // the pose's samples at the rate, before noise
    float noise;
    unsigned seed = 12345u;
};

} // namespace Platform
