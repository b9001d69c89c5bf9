#pragma once

#include "platform/core/Component.h"

namespace App::Demo {

// Keeps a fixed world width visible by sizing the camera on its own object to the screen.
class WidthFitter : public Platform::Component {
public:
    float halfWidth = 5.0f;

protected:
    void Update() override;
};

} // namespace App::Demo
