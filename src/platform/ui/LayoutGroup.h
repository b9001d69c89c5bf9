#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

// Space kept free inside a container's edges.
struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Where children sit across the container's axis.
enum class CrossAlignment { Start, Center, End };

// Lines up the active children along one axis, from the top or the left edge, keeping each
// child's own size along that axis. It drives their anchors and positions while it is enabled,
// so code should size the children, not move them. Runs in the interface's layout pass, or at
// once through LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public UIBehaviour {
public:
    RectOffset Padding;
    float Spacing = 0.0f;
    // Across the axis: Start is the left edge of a column, the top of a row.
    CrossAlignment ChildAlignment = CrossAlignment::Start;
    // Along the axis, where children that leave room sit: Center puts them in the middle (a
    // bar of buttons under centred content).
    CrossAlignment AlongAlignment = CrossAlignment::Start;
    // Children take the container's whole inner size across the axis.
    bool StretchChildren = true;
    // The container's own size along the axis follows its children (a scroll view's content).
    bool FitContent = false;
    // Where the children would run past the container's end, the spacing shrinks (down to none)
    // so that they fit; a bar of buttons on a narrow screen.
    bool ShrinkSpacing = false;

    Axis MainAxis() const { return axis; }

    // Before the children's own layout: their size across the axis.
    void ArrangeAcross();
    // After it: the container's size when it fits, then the children's positions.
    void ArrangeAlong();

private:
    friend class VerticalLayoutGroup;
    friend class HorizontalLayoutGroup;
    explicit LayoutGroup(Axis axis_) : axis(axis_) {}

    Axis axis;
};

// A column, children from the top down.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

// A row, children from left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

} // namespace Platform::UI
