#include "platform/ui/ContentColumn.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform::UI {

// Stretched across the parent with equal insets, so that a change of the parent's width
// reaches the column as a change of its own size.
void ContentColumn::Fit() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    if (fitting || !parent) {
        return;
    }
    fitting = true;
    const float room = parent->Size().x;
    const float width = std::max(0.0f, std::min(MaxWidth, room - 2 * Margin));
    const float inset = (room - width) * 0.5f;
    rect.SetAnchors({0, rect.AnchorMin().y}, {1, rect.AnchorMax().y});
    rect.SetSizeDelta({-2 * inset, rect.SizeDelta().y});
    rect.SetAnchoredPosition({inset - 2 * inset * rect.Pivot().x, rect.AnchoredPosition().y});
    fitting = false;
}

} // namespace Platform::UI
