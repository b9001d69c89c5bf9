#include "platform/sensors/ConstantSource.h"

namespace Platform {

ConstantSource::ConstantSource(Vector3 g, float rateHz) : gravity(g), period(1.0 / static_cast<double>(rateHz)) {}

void ConstantSource::Advance(double seconds, std::vector<AccelerationSample>& out) {
    pending += seconds;
    // The small tolerance keeps 100 Hz at 60 fps from losing a sample to rounding.
    while (pending + 1e-9 >= period) {
        pending -= period;
        out.push_back({gravity, static_cast<float>(period)});
    }
}

} // namespace Platform
