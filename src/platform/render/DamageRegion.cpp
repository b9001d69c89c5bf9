/*
 * Keeps a short list of rectangles to redraw, accepting some wasted pixels for fewer rectangles.
 * An added rectangle first absorbs those worth merging with; while the list is still too long, the
 * cheapest pair is joined and sent through the same merging.
 */
#include "platform/render/DamageRegion.h"

#include <limits>

namespace Platform {

namespace {

// One redraw of the union costs about what two of the parts do, each drawn op's overhead aside.
constexpr long long kSlackPixels = 32 * 32;

bool WorthMerging(const PixelRect& a, const PixelRect& b) {
    // The union may be a quarter larger than the summed areas, plus the slack; both sides are
    // multiplied by 4 to stay in integers.
    return a.Union(b).Area() * 4 <= (a.Area() + b.Area()) * 5 + kSlackPixels * 4;
}

} // namespace

void DamageRegion::Insert(PixelRect r) {
    for (size_t i = 0; i < rects.size();) {
        if (WorthMerging(rects[i], r)) {
            r = r.Union(rects[i]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0; // the grown rectangle may now reach earlier ones
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}

void DamageRegion::Add(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    Insert(rect);
    while (rects.size() > static_cast<size_t>(MaxRects)) {
        size_t best0 = 0, best1 = 1;
        long long waste = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Overlap is subtracted twice, so overlapping pairs can score below zero and are
                // preferred.
                const long long w = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (w < waste) {
                    waste = w;
                    best0 = i;
                    best1 = j;
                }
            }
        }
        const PixelRect merged = rects[best0].Union(rects[best1]);
        // best1 is the higher index, so erasing it first leaves best0 valid.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best1));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best0));
        Insert(merged);
    }
}

} // namespace Platform
