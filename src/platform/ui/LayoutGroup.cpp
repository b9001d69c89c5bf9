/*
 * Sizes and places a container's children in two steps, between which LayoutRebuilder runs the
 * children's own layout. ArrangeAcross gives stretched children their width in a column or height
 * in a row, so they can lay themselves out within it; ArrangeAlong then reads the sizes that came
 * of it, adjusts the container or the spacing, and sets the positions. Both walk the same list of
 * active children with a RectTransform, so inactive ones take neither room nor a gap.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace Platform::UI {

namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (auto* rect = ExactComponent<RectTransform>(child); rect && child.ActiveSelf()) {
            out.push_back(rect);
        }
    }
    return out;
}

// Padding at the start and the end of an axis: left and right, or top and bottom.
float Leading(const RectOffset& p, Axis axis) { return axis == Axis::Horizontal ? p.Left : p.Top; }
float Trailing(const RectOffset& p, Axis axis) { return axis == Axis::Horizontal ? p.Right : p.Bottom; }

float Aligned(float free, CrossAlignment alignment) {
    return alignment == CrossAlignment::Start ? 0.0f : (alignment == CrossAlignment::Center ? free * 0.5f : free);
}

} // namespace

void LayoutGroup::ArrangeAcross() {
    if (!StretchChildren) {
        return;
    }
    const Axis across = Other(axis);
    const float inner = Along(GetRectTransform().Size(), across) - Leading(Padding, across) - Trailing(Padding, across);
    for (RectTransform* child : LaidOutChildren(GetGameObject())) {
        // Anchored to a single point first, because the size call works from the current anchors.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeWithCurrentAnchors(across, inner);
    }
}

void LayoutGroup::ArrangeAlong() {
    RectTransform& own = GetRectTransform();
    const std::vector<RectTransform*> children = LaidOutChildren(GetGameObject());
    float total = Leading(Padding, axis) + Trailing(Padding, axis);
    for (RectTransform* child : children) {
        total += Along(child->Size(), axis);
    }
    const float gaps = children.size() > 1 ? static_cast<float>(children.size() - 1) : 0.0f;
    total += Spacing * gaps;
    if (FitContent) {
        own.SetSizeWithCurrentAnchors(axis, total);
    }
    float spacing = Spacing;
    const float overflow = total - Along(own.Size(), axis);
    if (ShrinkSpacing && !FitContent && gaps > 0 && overflow > 0) {
        // Spacing 20 over 3 gaps with an overflow of 30 becomes 10. With an overflow of 90 it
        // stops at 0 and the children still run 30 past the end; room is then -30, which the clamp
        // on the cursor turns into a start at the leading padding.
        spacing = std::max(0.0f, Spacing - overflow / gaps);
    }

    const Axis across = Other(axis);
    const float inner = Along(own.Size(), across) - Leading(Padding, across) - Trailing(Padding, across);
    const float room = (Spacing - spacing) * gaps - overflow; // what the children leave free
    float cursor = Leading(Padding, axis) + Aligned(std::max(0.0f, room), AlongAlignment);
    for (RectTransform* child : children) {
        child->SetAnchors({0, 1}, {0, 1});
        const Vector2 size = child->Size();
        const float free = inner - Along(size, across);
        const float acrossStart = Leading(Padding, across) + Aligned(free, ChildAlignment);
        // Distances from the top-left corner, right and down; the pivot's share of the size
        // turns the corner into the pivot's place.
        const float right = axis == Axis::Horizontal ? cursor : acrossStart;
        const float down = axis == Axis::Horizontal ? acrossStart : cursor;
        const Vector2 pivot = child->Pivot();
        // y grows upwards from the top-left anchor, hence the minus signs: a 100 x 40 child with a
        // centred pivot, 10 right and 20 down, goes to (60, -40).
        child->SetAnchoredPosition({right + pivot.x * size.x, -down - (1.0f - pivot.y) * size.y});
        cursor += Along(size, axis) + spacing;
    }
}

} // namespace Platform::UI
