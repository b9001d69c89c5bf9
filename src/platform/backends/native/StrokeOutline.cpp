#include "platform/backends/native/StrokeOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Hands piece on wound as every other piece: negatively, as a segment's quadrilateral is.
void Emit(std::span<Vector2> piece, const std::function<void(std::span<const Vector2>)>& polygon) {
    float twiceArea = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        twiceArea += Cross(piece[i], piece[(i + 1) % piece.size()]);
    }
    if (twiceArea > 0) {
        std::reverse(piece.begin(), piece.end());
    }
    polygon(piece);
}

struct Segment {
    Vector2 from, to;
    Vector2 normal; // unit, to one side, times half the width
};

// The wedge that fills the outer side of the turn at point from one segment into the next.
void Join(const Segment& in, const Segment& out, float halfWidth, float miterLimit,
          const std::function<void(std::span<const Vector2>)>& polygon) {
    const float turn = Cross(in.to - in.from, out.to - out.from);
    if (turn == 0) {
        return; // straight on, or straight back, where a bevel has no width either
    }
    const Vector2 point = out.from;
    const float side = turn > 0 ? -1.0f : 1.0f; // away from the turn
    const Vector2 first = point + in.normal * side, second = point + out.normal * side;
    // The miter's tip lies along the normals' mean, beyond the outer corners.
    const Vector2 mean = (in.normal + out.normal) / halfWidth; // 2 cos(half the turn) long
    const float meanSquared = Dot(mean, mean);
    std::array<Vector2, 4> wedge{point, first, second, second};
    size_t corners = 3;
    if (meanSquared * miterLimit * miterLimit >= 4) {
        wedge = {point, first, point + mean * (side * 2 * halfWidth / meanSquared), second};
        corners = 4;
    }
    Emit(std::span(wedge.data(), corners), polygon);
}

} // namespace

void OutlineStroke(std::span<const Vector2> points, bool closed, float width, float miterLimit,
                   const std::function<void(std::span<const Vector2>)>& polygon) {
    const float halfWidth = width / 2;
    std::vector<Segment> segments;
    const size_t count = closed ? points.size() : points.size() - std::min<size_t>(points.size(), 1);
    for (size_t i = 0; i < count; ++i) {
        const Vector2 from = points[i], to = points[(i + 1) % points.size()];
        const Vector2 along = to - from;
        const float length = along.Magnitude();
        if (length > 0 && std::isfinite(length)) {
            segments.push_back({from, to, Vector2{-along.y, along.x} * (halfWidth / length)});
        }
    }
    for (const Segment& s : segments) {
        std::array<Vector2, 4> quad{s.from + s.normal, s.to + s.normal, s.to - s.normal, s.from - s.normal};
        Emit(quad, polygon);
    }
    for (size_t i = 1; i < segments.size(); ++i) {
        Join(segments[i - 1], segments[i], halfWidth, miterLimit, polygon);
    }
    if (closed && segments.size() > 1) {
        Join(segments.back(), segments.front(), halfWidth, miterLimit, polygon);
    }
}

} // namespace Platform
