#pragma once

#include "platform/core/Component.h"
#include "sensing/AngleType.h"
#include "sensing/SlopeUnit.h"

#include <limits>
#include <optional>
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
    // Shows degree (angleType's calibrated angle) and angleType's uncertainty in the unit and
    // format in force, noting the time when either text changed.
    void Show(float degree, AngleType angleType);

private:
    // What the texts were made from: the same figures in the same unit and format read the
    // same, so a reading at rest is not formatted again in every frame.
    struct Figures {
        float degree = 0;
        float uncertainty = 0;
        SlopeUnit unit = SlopeUnit::Degree;
        std::string format;
        bool operator==(const Figures&) const = default;
    };

    double changedAt = -std::numeric_limits<double>::infinity();
    std::optional<Figures> shown;
};
