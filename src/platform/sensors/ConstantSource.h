#pragma once

#include "platform/sensors/AccelerometerSource.h"

namespace Platform {

// A phone held still in one pose: samples at a fixed rate, each with deltaTime 1/rate.
class ConstantSource final : public AccelerometerSource {
public:
    ConstantSource(Vector3 gravity, float rateHz);

    void SetGravity(Vector3 g) { gravity = g; }
    Vector3 Gravity() const { return gravity; }
    void Advance(double seconds, std::vector<AccelerationSample>& out) override;

private:
    Vector3 gravity;
    double period;
    double pending = 0.0; // time since the last sample
};

} // namespace Platform
