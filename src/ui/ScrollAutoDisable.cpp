/*
 * Compares content and viewport sizes at start, on each scroll movement and on each change of this
 * object's own dimensions, and switches the managed axes on or off.
 */
#include "ui/ScrollAutoDisable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ScrollRect.h"

void ScrollAutoDisable::Awake() {
    scrollRect = GetGameObject().GetComponent<Platform::UI::ScrollRect>();
    if (!scrollRect) {
        return;
    }
    scrollRect->OnValueChanged.Add(this, [this](Platform::Vector2) { CheckIsScrollAvailable(); });
    CheckIsScrollAvailable();
}

void ScrollAutoDisable::OnDestroy() {
    if (scrollRect) {
        scrollRect->OnValueChanged.Remove(this);
    }
}

void ScrollAutoDisable::OnRectTransformDimensionsChange() {
    // The pointer is null until Awake has found the scroll view, and a dimension change may arrive
    // earlier.
    if (scrollRect) {
        CheckIsScrollAvailable();
    }
}

void ScrollAutoDisable::CheckIsScrollAvailable() {
    if (!scrollRect || !scrollRect->Content) {
        return;
    }
    const Platform::Vector2 content = scrollRect->Content->Size();
    const Platform::Vector2 view = scrollRect->ViewRect().Size();
    if (vertical) {
        // Content exactly as tall as the viewport does not scroll: 500 in 500 is off, 501 is on.
        scrollRect->Vertical = content.y > view.y;
    }
    if (horizontal) {
        scrollRect->Horizontal = content.x > view.x;
    }
}
