/*
 * Draws a field's caret as a filled rectangle at the place its label measured for the caret's
 * offset. Nothing is drawn without a field and a label, while the caret is hidden, or when no
 * measured stop has that offset.
 */
#include "platform/ui/InputFieldCaret.h"

#include "platform/render/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextBase.h"

#include <algorithm>

namespace Platform::UI {

void InputFieldCaret::OnDraw(Canvas& canvas, const Rect&) {
    const InputField* field = Field.Get();
    const TextBase* label = field ? field->TextComponent.Get() : nullptr;
    if (!label || !field->CaretVisible()) {
        return;
    }
    const auto& stops = label->CaretStops();
    const auto stop = std::find_if(stops.begin(), stops.end(),
                                   [&](const TextBase::CaretStop& s) { return s.offset == field->CaretOffset(); });
    if (stop == stops.end()) {
        return;
    }
    // The label's line is taller than its glyphs; the caret spans about the glyphs.
    const float middle = -(stop->top + stop->bottom) * 0.5f;
    // A font size of 40 gives a half of 24, so a caret 48 high.
    const float half = label->FontSize * 0.6f;
    canvas.SetFillColor(DrawnColor());
    canvas.FillRect(stop->x - Width * 0.5f, middle - half, Width, 2.0f * half);
}

} // namespace Platform::UI
