#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace Platform {
class TextRenderer;
}

// Turns its object by TextTurn's angle so that it reads upright for the person holding the phone.
// A control or a label turns about its middle; for a quarter turn a wide one either keeps its top
// (the held mark at the top of the screen) or moves to the middle of the side the holder now sees
// at the bottom (a message), where its length fits and it stays clear of the readouts. A readout turns about the middle
// of its text and what hangs under it; one hung under its vial with room below keeps its top for a quarter turn, moving
// down by what its now upright length exceeds its height, clear of the vial.
class UprightTurn : public Platform::Component {
public:
    // The readout's text, if this object is one.
    Platform::TextRenderer* text = nullptr;
    // How far the readout's block reaches under the text's middle, in its units.
    float below = 0.0f;
    // Whether a quarter turn keeps the readout block's or the control's top rather than its middle.
    bool keepTop = false;
    // For a quarter turn, a control with an inset of 0 or more moves to the middle of the side the
    // holder sees at the bottom, that far from the edge.
    float sideInset = -1.0f;
    // Along that side, what the control keeps clear at each end (the bars); a content column
    // shortens to fit.
    float endClear = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Platform::Vector3 place;   // the object's own local position, unturned
    Platform::Vector3 placed;  // the local position it was last given, turned
    Platform::Vector2 shifted; // how far a control was moved towards its parent's middle
    Platform::Vector3 given;   // the local position a control was last given, shifted
    float length = 0.0f;       // a content column's own greatest width
    Platform::Vector2 Pivot() const;
    void PlaceReadout(float c, float s);
    void ShiftControl(float s);
};
