/*
 * Parses the input as a recorded sensor run, plays the start of it and checks the samples that
 * come out. A refused recording must leave an error text instead.
 */
#include "FuzzSupport.h"

#include "platform/sensors/ReplaySource.h"

#include <cmath>
#include <sstream>

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream csv(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto source = ReplaySource::Parse(csv, error);
    if (!source) {
        Fuzz::Check(!error.empty(), "a refused recording says why");
        return 0;
    }
    std::vector<AccelerationSample> samples;
    // Eight steps of 0.25 s ask for the first two seconds.
    for (int frame = 0; frame < 8; ++frame) {
        source->Advance(0.25, samples);
    }
    for (const AccelerationSample& sample : samples) {
        Fuzz::Check(IsPlausibleAcceleration(sample.acceleration), "every replayed reading is plausible");
        Fuzz::Check(sample.deltaTime >= 0, "time never goes backwards");
    }
    return 0;
}
