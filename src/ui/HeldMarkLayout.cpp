#include "ui/HeldMarkLayout.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

#include <algorithm>

using namespace Platform::UI;

// The text's width at its font size, in its rectangle's units; 0 where nothing can measure.
float HeldMarkLayout::WidthOf(const TextBase& text, Measured& last) const {
    if (text.GetText() == last.text && text.FontSize == last.fontSize && text.Weight == last.weight) {
        return last.width;
    }
    const auto* renderer = GetEngine().GetModule<Platform::Renderer>();
    Platform::Canvas* canvas = renderer ? renderer->MeasuringCanvas() : nullptr;
    if (!canvas || text.GetText().empty()) {
        return 0.0f; // measured again once there is a canvas and a text
    }
    canvas->SetFont(text.FontSize, text.Weight);
    last = {text.GetText(), text.FontSize, text.Weight, canvas->MeasureText(text.GetText())};
    return last.width;
}

void HeldMarkLayout::LateUpdate() {
    if (!mark || !markText || !unit || !unitText) {
        return;
    }
    RectTransform& markRect = RectTransform::Of(*mark);
    RectTransform& unitRect = RectTransform::Of(*unit);
    const float unitWidth = WidthOf(*unitText, unitMeasured);
    const float markWidth = std::max(minMarkWidth, WidthOf(*markText, markMeasured) + 2 * markPadding);
    const bool both = mark->ActiveSelf() && unit->ActiveSelf();
    // The pair's width; the unit's rectangle keeps its width and moves, so its text never wraps.
    const float pair = both ? unitWidth + gap + markWidth : 0;
    const float unitShift = both ? (unitWidth - pair) / 2 : 0;
    const Platform::Vector2 markAt{both ? (pair - markWidth) / 2 : 0, 0};
    const Platform::Vector2 size{markWidth, markRect.SizeDelta().y};
    if (markRect.SizeDelta() != size || markRect.AnchoredPosition() != markAt) {
        markRect.Place({0.5f, 0.5f}, size, markAt);
    }
    if (unitRect.AnchoredPosition().x != unitShift) {
        unitRect.Stretch({0, 0}, {1, 1}, {unitInset + unitShift, 0}, {unitInset - unitShift, 0});
    }
}
