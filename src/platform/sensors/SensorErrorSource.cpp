/*
 * Lets the inner source append its samples, then distorts those in place, so timing and sample
 * count stay the inner source's own.
 */
#include "platform/sensors/SensorErrorSource.h"

namespace Platform {

SensorErrorSource::SensorErrorSource(AccelerometerSource& inner_, const Vector3& biasG, float noiseG,
                                     const Matrix& gain_)
    : inner(inner_), gain(gain_), bias(biasG), noise(noiseG) {}

void SensorErrorSource::Advance(double seconds, std::vector<AccelerationSample>& out) {
    // Samples already in out are left untouched.
    const size_t first = out.size();
    inner.Advance(seconds, out);
    for (size_t i = first; i < out.size(); ++i) {
        Vector3& a = out[i].acceleration;
        a = gain.MultiplyVector(a) + bias;
        // Without noise the generator does not advance.
        if (noise > 0.0f) {
            a += Vector3{normal(random), normal(random), normal(random)} * noise;
        }
    }
}

} // namespace Platform
