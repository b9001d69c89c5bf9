#pragma once

#include "platform/core/Component.h"

// Turns its object about the screen normal so that the object's local -y axis points downhill
// in the screen plane.
class ArrowDirection : public Platform::Component {
public:
    // The downhill rotation in degrees, 0 to 360, from the calibrated, zeroed gravity vector:
    // 0 towards the bottom edge, 90 the right edge, 180 the top edge, 270 the left edge.
    static float getRot();

protected:
    void Update() override;
};
