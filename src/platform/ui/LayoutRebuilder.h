#pragma once

namespace Platform::UI {

class RectTransform;

// The interface's layout pass over a tree of rectangles: every rectangle re-applies its anchors
// against its parent, hears of size changes, and every enabled layout container arranges its
// children. The canvases run it each frame before input and before drawing.
class LayoutRebuilder {
public:
    // Runs the pass on root and everything under it now, so sizes and positions that a layout
    // container decides can be read at once.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace Platform::UI
