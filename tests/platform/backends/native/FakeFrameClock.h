#pragma once

#include "platform/backends/native/FrameClock.h"

#include <algorithm>
#include <vector>

// Time for the window's frame loop that passes only as the loop waits and as a test says frames
// work; it records how each wait could end.
class FakeFrameClock final : public Platform::FrameClock {
public:
    double now = 0;
    std::vector<Platform::WakeOn> waits;

    double Now() override { return now; }
    void Wait(double seconds, Platform::WakeOn wake) override {
        now += std::max(seconds, 0.0);
        waits.push_back(wake);
    }
};
