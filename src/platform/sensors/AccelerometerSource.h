#pragma once

#include "platform/core/AccelerationSample.h"
#include "platform/core/Input.h"

#include <vector>

namespace Platform {

// Where accelerometer samples come from: a device, a simulation or a recording. The backend
// asks it once per frame for the samples of the time that has passed.
class AccelerometerSource {
public:
    virtual ~AccelerometerSource() = default;
    // Appends the samples that arrived during the next `seconds` of real time.
    virtual void Advance(double seconds, std::vector<AccelerationSample>& out) = 0;

    // Advance, with the samples queued on the frame's input: what a backend does before a tick.
    void AdvanceInto(double seconds, Input& input) {
        std::vector<AccelerationSample> samples;
        Advance(seconds, samples);
        for (const AccelerationSample& sample : samples) {
            input.PushSample(sample);
        }
    }
};

} // namespace Platform
