#pragma once

#include "platform/core/Component.h"

// Opens the calibration screen from the button on its own object.
class CalibrationButton : public Platform::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};
