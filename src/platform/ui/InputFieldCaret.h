#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

class InputField;

// The blinking caret of a text field, drawn in the colour of this graphic. It goes on the
// object of the field's text label, after the label, and uses the places the label measured.
class InputFieldCaret final : public Graphic {
public:
    InputFieldCaret() { RaycastTarget = false; }

    Ref<InputField> Field;
    float Width = 4.0f;

    void OnDraw(Canvas& canvas, const Rect& area) override;
};

} // namespace Platform::UI
