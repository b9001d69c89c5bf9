#pragma once

#include "platform/core/Component.h"

namespace Platform::UI {
class TextBase;
}

// Shows the suffix of the unit in force ("%", "mm/m", "in/ft") beside a readout, and hides its
// object while the unit is degrees, whose sign the readout carries itself.
class UnitDisplayPanel : public Platform::Component {
public:
    Platform::UI::TextBase* text = nullptr;

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;
};
