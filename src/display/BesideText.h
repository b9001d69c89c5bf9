#pragma once

#include "platform/core/Component.h"

namespace Platform {
class TextRenderer;
}

// Keeps its object, a child of a text's object, at a fixed gap before the text's measured left
// edge, so that a mark beside a readout neither drifts away from a short text nor runs into a
// long one.
class BesideText : public Platform::Component {
public:
    Platform::TextRenderer* text = nullptr;
    // From the text's left edge to this object's origin, in the text's local units.
    float gap = 0.5f;

protected:
    void LateUpdate() override;
};
