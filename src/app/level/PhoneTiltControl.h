#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class SimulatedPhone;
}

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

} // namespace App
