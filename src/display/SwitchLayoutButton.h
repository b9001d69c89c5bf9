#pragma once

#include "platform/core/Component.h"

// Cycles the level screen's layouts when the button on its object is clicked.
class SwitchLayoutButton : public Platform::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};
