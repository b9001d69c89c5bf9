#pragma once

#include "platform/core/Component.h"

// A control that asks for exit exactly as the back key does with no screen open.
class ExitButton : public Platform::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};
