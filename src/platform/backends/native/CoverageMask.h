#pragma once

#include "platform/math/Vector.h"
#include "platform/render/PixelRect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

// How much of each pixel of an area polygons cover, found exactly from their signed areas: each
// edge adds, per pixel column it crosses, the area it bounds in each pixel, and one running sum
// down every column then gives the coverage. The cost is one pass over the area plus the length
// of the edges, whatever their number, where a scan converter steps every edge on every sample
// row: a plotted line of a few hundred points fills several times faster.
//
// Overlapping polygons add up (held to full cover), which is the nonzero rule wherever they wind
// the same way; at an edge pixel both cover, the sum may exceed their union by a little.
class CoverageMask {
public:
    // Coverage of the pixels of area (device pixels).
    explicit CoverageMask(const PixelRect& area = {});
    // Starts afresh for area, keeping the memory: a graph redrawn ten times a second then
    // allocates nothing.
    void Reset(const PixelRect& area);

    const PixelRect& Area() const { return area; }
    // The closed polygon through points, in device pixels, anywhere: only what lies in the area
    // counts.
    void AddPolygon(std::span<const Vector2> points);
    // One edge of a polygon, from a to b.
    void AddEdge(Vector2 a, Vector2 b);
    // The coverage as 8-bit alpha (0 none, 255 the whole pixel), a row every stride bytes.
    void Resolve(uint8_t* alpha, int stride) const;

private:
    // Adds an edge that lies within the area's rows, from left to right, winding by direction.
    void AddSpan(Vector2 left, Vector2 right, float direction);
    // Adds the part of a left-to-right edge inside one pixel column.
    void AddInColumn(int column, float top, float bottom, float width);

    PixelRect area;
    int stride = 1;                     // floats per row, one column to spare
    std::vector<float> cells;           // per pixel, the change of the column's running sum; two rows to spare
    mutable std::vector<float> running; // Resolve's sums down the columns
};

} // namespace Platform
