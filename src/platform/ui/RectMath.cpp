/*
 * Rectangle arithmetic for placing and hit-testing interface rectangles. ContainsPoint builds on
 * WorldBounds as a cheap first test and decides in local coordinates, so rotated rectangles are
 * hit exactly.
 */
#include "platform/ui/RectMath.h"

#include <algorithm>

namespace Platform::UI {

Rect WorldBounds(const Matrix& world, const Rect& local) {
    const Vector3 corners[4] = {
        world.MultiplyPoint({local.XMin(), local.YMin(), 0}), world.MultiplyPoint({local.XMin(), local.YMax(), 0}),
        world.MultiplyPoint({local.XMax(), local.YMax(), 0}), world.MultiplyPoint({local.XMax(), local.YMin(), 0})};
    // Taking the extremes of the corners covers rotation and mirroring: a centred 2 by 2 square
    // turned by 45 degrees gets bounds about 2.83 wide.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool ContainsPoint(const Matrix& world, const Rect& local, Vector2 point) {
    const Rect bounds = WorldBounds(world, local);
    // Empty bounds are refused before the matrix is inverted, and distant points are turned away
    // without the cost of an inverse.
    if (bounds.width <= 0.0f || bounds.height <= 0.0f || point.x < bounds.XMin() || point.x > bounds.XMax() ||
        point.y < bounds.YMin() || point.y > bounds.YMax()) {
        return false;
    }
    const Vector2 p = world.Inverse().MultiplyPoint({point.x, point.y, 0}).XY();
    return p.x >= local.XMin() && p.x <= local.XMax() && p.y >= local.YMin() && p.y <= local.YMax();
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Where the rectangles are apart the difference is negative and is cut to 0: spans 0 to 10 and
    // 20 to 30 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace Platform::UI
