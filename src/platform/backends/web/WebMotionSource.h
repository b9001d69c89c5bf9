#pragma once

#include "platform/sensors/AccelerometerSource.h"
#include "platform/sensors/BrowserMotion.h"

namespace Platform {

// The phone's motion as the browser reports it: the readings the page queued since the last
// frame (devicemotion's accelerationIncludingGravity and deviceorientation's angles), turned
// into samples by BrowserMotion.
class WebMotionSource final : public AccelerometerSource {
public:
    // Whether the page has seen any reading yet (a desktop browser never has one).
    static bool PageHasSensor();

    void Advance(double seconds, std::vector<AccelerationSample>& out) override;
    const BrowserMotion& Motion() const { return motion; }

private:
    BrowserMotion motion;
};

} // namespace Platform
