#pragma once

#include "platform/core/Component.h"
#include "sensing/AngleType.h"

namespace Platform {
class TextRenderer;
}

// The numeric readout beside a vial: one angle in the current unit and format, and beside it,
// in a text of its own, the reading's uncertainty while it is larger than the last digit.
class LevelDisplay : public Platform::Component {
public:
    Platform::TextRenderer* degrees = nullptr;
    Platform::TextRenderer* uncertainty = nullptr;
    AngleType levelAngle = AngleType::Vertical;

protected:
    void Update() override;
    void ShowUncertainty(AngleType angleType);
};
