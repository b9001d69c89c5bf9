/*
 * Sets its rectangle's height from the wrapped height of a label. LateUpdate compares the label's
 * text and width with those last fitted, and PreferredHeight lays the text out through the label's
 * own FitInto, so the result follows the same rules as drawing.
 */
#include "platform/ui/TextHeightFitter.h"

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

#include <algorithm>
#include <limits>

namespace Platform::UI {

float TextHeightFitter::PreferredHeight(float width) const {
    const float line = Label->FontSize * Label->LineSpacing;
    float height = line;
    const auto* renderer = GetEngine().GetModule<Renderer>();
    if (Canvas* canvas = renderer ? renderer->MeasuringCanvas() : nullptr) {
        const MeasureFunction measure = [canvas](std::string_view s, float size, FontWeight weight) {
            canvas->SetFont(size, weight);
            return canvas->MeasureText(s);
        };
        // With no limit on the height, only the width can make the label shrink its text.
        height = Label->FitInto(measure, {width, std::numeric_limits<float>::max()}).layout.height;
    }
    const float least = line * static_cast<float>(std::max(MinLines, 0));
    const float most = MaxLines > 0 ? line * static_cast<float>(MaxLines) : std::numeric_limits<float>::max();
    // With a line height of 50 and MaxLines 3, five lines give 150 plus Padding. Where MaxLines is
    // below MinLines, the inner max keeps the bounds in order and MinLines wins.
    return std::clamp(height, least, std::max(least, most)) + Padding;
}

// Measures again only when the text or the width changed.
void TextHeightFitter::LateUpdate() {
    if (!Label) {
        return;
    }
    const float width = Label->GetRectTransform().GetRect().width;
    if (Label->GetText() == fittedText && width == fittedWidth) {
        return;
    }
    fittedText = Label->GetText();
    fittedWidth = width;
    GetRectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, PreferredHeight(width));
}

} // namespace Platform::UI
