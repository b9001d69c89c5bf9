#include "ui/HeldMarkLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextBase.h"

using namespace Platform::UI;

void HeldMarkLayout::LateUpdate() {
    if (!mark || !unit || !unitText) {
        return;
    }
    const bool held = mark->ActiveSelf();
    const bool both = held && unit->ActiveSelf();
    const int arrangement = (held ? 1 : 0) + (both ? 2 : 0);
    if (arrangement == arranged) {
        return;
    }
    arranged = arrangement;
    RectTransform& unitRect = RectTransform::Of(*unit);
    RectTransform& markRect = RectTransform::Of(*mark);
    const Platform::Vector2 size = markRect.SizeDelta();
    if (both) {
        unitRect.Stretch({0, 0}, {0.5f, 1}, {unitInset, 0}, {gap / 2, 0});
        unitText->HorizontalAlign = HorizontalAlignment::Right;
        markRect.Place({0.5f, 0.5f}, size, {gap / 2 + size.x / 2, 0});
    } else {
        unitRect.Stretch({0, 0}, {1, 1}, {unitInset, 0}, {unitInset, 0});
        unitText->HorizontalAlign = HorizontalAlignment::Center;
        markRect.Place({0.5f, 0.5f}, size, {0, 0});
    }
}
