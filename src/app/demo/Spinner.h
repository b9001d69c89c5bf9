#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace App::Demo {

// Turns its object about z and breathes its scale, so the demo shows moving, scaled sprites.
class Spinner : public Platform::Component {
public:
    float degreesPerSecond = 30.0f;
    float pulse = 0.0f; // scale swing, 0 for none

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 baseScale{1, 1, 1};
};

} // namespace App::Demo
