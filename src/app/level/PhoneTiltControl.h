#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class Engine;
class SimulatedPhone;
} // namespace Platform

namespace App {

// Tilts the simulated phone: a drag that starts away from the controls tilts it (a full
// screen width is 40 degrees), the arrow keys nudge it by half a degree, L lays it flat.
// T turns it half round on the surface, E stands it on its next edge, F lays it face up.
class PhoneTiltControl : public Platform::Component {
public:
    Platform::SimulatedPhone* phone = nullptr;

protected:
    void Update() override;

private:
    void FollowDrag();
    void ApplyKeys();

    int dragPointer = -1;
    Platform::Vector2 lastPosition;
};

// Lets the user tilt phone, from now on and across scene loads: the window's, the page's and the
// runner's stand-in for a missing accelerometer.
void AddPhoneTiltControl(Platform::Engine& engine, Platform::SimulatedPhone& phone);

} // namespace App
