#pragma once

#include "platform/core/Component.h"

class MenuController;
class UIScreen;

// Opens one of the screen stack's screens when the button on its own object is tapped; the
// subclasses name which.
class OpenScreenButton : public Platform::Component {
protected:
    using Target = UIScreen* MenuController::*;
    explicit OpenScreenButton(Target target_) : target(target_) {}

    void Start() override;
    void OnDestroy() override;

private:
    Target target;
};
