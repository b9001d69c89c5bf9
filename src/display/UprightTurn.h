#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class TextRenderer;
}

// Turns its object by TextTurn's angle so that it reads upright for the person holding the phone.
// A control or a label turns about its middle. A readout turns about the middle of its text and
// what hangs under it; one hung under its vial with room below keeps its top for a quarter turn,
// moving down by what its now upright length exceeds its height, clear of the vial.
class UprightTurn : public Platform::Component {
public:
    Platform::TextRenderer* text = nullptr; // the readout's text, if this object is one
    float below = 0.0f;                     // how far the readout's block reaches under the text's middle, in its units
    bool keepTop = false;                   // whether a quarter turn keeps the block's top rather than its middle

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Vector3 place;  // the object's own local position, unturned
    Platform::Vector3 placed; // the local position it was last given, turned
    Platform::Vector2 Pivot() const;
};
