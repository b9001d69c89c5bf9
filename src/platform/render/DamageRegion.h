#pragma once

#include "platform/render/PixelRect.h"

#include <vector>

namespace Platform {

// The pixels of a frame to draw again, as a few disjoint pixel-aligned rectangles: each added
// rectangle merges with any it meets or nearly meets, and past MaxRects the two whose union
// wastes the fewest pixels merge.
class DamageRegion {
public:
    static constexpr int MaxRects = 8;
    // Rectangles closer than this merge: one redraw of both costs less than two.
    static constexpr int MergeGap = 16;

    void Clear() { rects.clear(); }
    void Add(const PixelRect& rect);
    bool Empty() const { return rects.empty(); }
    const std::vector<PixelRect>& Rects() const { return rects; }

private:
    // Merges r with every rectangle it comes near, then adds it.
    void Insert(PixelRect r);

    std::vector<PixelRect> rects;
};

} // namespace Platform
