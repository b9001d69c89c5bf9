#pragma once

#include "platform/core/Component.h"
#include "sensing/AngleType.h"

#include <limits>
#include <string>

namespace Platform {
class TextRenderer;
}

// The numeric readout beside a vial: one angle in the current unit and format, and beside it,
// in a text of its own, the reading's uncertainty while it is larger than the last digit.
// While the reading moves the readout changes at most MaxChangesPerSecond times: digits that
// flicker faster cannot be read, and each change is drawn.
class LevelDisplay : public Platform::Component {
public:
    static constexpr double MaxChangesPerSecond = 15;

    Platform::TextRenderer* degrees = nullptr;
    Platform::TextRenderer* uncertainty = nullptr;
    AngleType levelAngle = AngleType::Vertical;

protected:
    void Update() override;
    // Whether the readout may change in this frame; when not, its texts are left as they are.
    bool MayChange() const;
    // Shows text and the uncertainty of angleType, noting the time when either changed.
    void Show(const std::string& text, AngleType angleType);

private:
    double changedAt = -std::numeric_limits<double>::infinity();
};
