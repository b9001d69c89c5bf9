#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {

// A component that acts on the clicks of the button on its own object, from its first frame
// until it is destroyed.
class ButtonClickHandler : public Component {
protected:
    virtual void OnButtonClick() = 0;

    void Start() override;
    void OnDestroy() override;
};

} // namespace Platform::UI
