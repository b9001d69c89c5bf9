#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

#include <limits>
#include <optional>

namespace Platform {
class TextRenderer;
}

// Turns its object by TextTurn's angle so that it reads upright for the person holding the phone.
// A control or a label turns about its middle; one longer than it may stand on end (a message,
// which has no room beside the vials) takes the half turns only. A readout turns about the middle
// of its text and what hangs under and before it; for a quarter turn it moves into its room, the
// free box its arrangement keeps for it beside the vials, shrunk to fit where its length needs it.
class UprightTurn : public Platform::Component {
public:
    // The readout's text, if this object is one, and the "±" under it, aligned as it is.
    Platform::TextRenderer* text = nullptr;
    Platform::TextRenderer* uncertainty = nullptr;
    // How far the readout's block reaches under the text's middle, and before its start (the
    // arrow beside it), in its units.
    float below = 0.0f;
    float before = 0.0f;
    // Where the readout goes turned a quarter, in its parent's units (unturned and unscaled);
    // none: it turns where it is.
    std::optional<Platform::Rect> room;
    // The longest a control may be to stand on end, in its rectangle's units; a longer one takes
    // the half turns only.
    float longestOnEnd = std::numeric_limits<float>::infinity();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Vector3 place;  // the object's own local position, unturned
    Platform::Vector3 placed; // the local position it was last given, turned
    float Width() const;
    Platform::Vector2 Pivot() const;
    float Angle() const;
    void PlaceReadout(float c, float s);
};
