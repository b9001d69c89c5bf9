#pragma once

#include "platform/sensors/AccelerometerSource.h"

#include <functional>
#include <vector>

namespace App {

// A source that keeps what another delivers until a reader is there to take it: the level's
// sensor queue starts a few frames into a run, and the rows and pose samples of those first
// frames must still reach it.
class HeldSamples final : public Platform::AccelerometerSource {
public:
    HeldSamples(Platform::AccelerometerSource& source, std::function<bool()> readerIsUp);

    void Advance(double seconds, std::vector<Platform::AccelerationSample>& out) override;

private:
    Platform::AccelerometerSource& source;
    std::function<bool()> readerIsUp;
    std::vector<Platform::AccelerationSample> held;
};

} // namespace App
