#pragma once

#include "platform/core/Component.h"
#include "sensing/AngleType.h"

namespace Platform {
class TextRenderer;
}

// The numeric readout beside a vial: one angle in the current unit and format.
class LevelDisplay : public Platform::Component {
public:
    Platform::TextRenderer* degrees = nullptr;
    AngleType levelAngle = AngleType::Vertical;

protected:
    void Update() override;
};
