#pragma once

#include "platform/render/PixelRect.h"

#include <vector>

namespace Platform {

// The pixels of a frame to draw again, as a few pixel-aligned rectangles: an added rectangle
// merges with any whose union with it is hardly larger than the two (a moving object's old and
// new place), and past MaxRects the two whose union wastes the fewest pixels merge. Rectangles
// may overlap; a pixel in two is drawn twice, the same both times.
class DamageRegion {
public:
    static constexpr int MaxRects = 8;

    void Clear() { rects.clear(); }
    void Add(const PixelRect& rect);
    bool Empty() const { return rects.empty(); }
    const std::vector<PixelRect>& Rects() const { return rects; }

private:
    // Merges r with every rectangle it is worth merging with, then adds it.
    void Insert(PixelRect r);

    std::vector<PixelRect> rects;
};

} // namespace Platform
