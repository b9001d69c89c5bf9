#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"
#include "platform/sensors/AccelerometerSource.h"

#include <random>

namespace Platform {

// Another source's samples as an imperfect sensor would report them: gain and cross-axis error
// as a matrix applied to each (its translation unused), then a fixed bias added, then white
// noise of a given standard deviation per axis from a fixed seed, so that a run repeats exactly.
class SensorErrorSource final : public AccelerometerSource {
public:
    SensorErrorSource(AccelerometerSource& inner, const Vector3& biasG, float noiseG, const Matrix& gain = {});

    void Advance(double seconds, std::vector<AccelerationSample>& out) override;

private:
    AccelerometerSource& inner;
    Matrix gain;
    Vector3 bias;
    float noise;
    std::mt19937 random{20260101u};
    std::normal_distribution<float> normal{0.0f, 1.0f};
};

} // namespace Platform
