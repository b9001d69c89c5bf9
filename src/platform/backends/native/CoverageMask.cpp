#include "platform/backends/native/CoverageMask.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

namespace {

// Edges are cut to the area in double: points far outside it would overflow float's products.
struct Point {
    double x, y;
};

// The point of the line from a to b (a.x < b.x) at x, by the share of the way rather than a
// slope, which a nearly upright edge would overflow.
template <typename P, typename T>
T YAt(P a, P b, T x) {
    return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
}

} // namespace

CoverageMask::CoverageMask(const PixelRect& area_) { Reset(area_); }

void CoverageMask::Reset(const PixelRect& area_) {
    area = area_.Empty() ? PixelRect{} : area_;
    stride = area.width + 1;
    cells.assign(static_cast<size_t>(stride) * static_cast<size_t>(area.height + 2), 0.0f);
}

void CoverageMask::AddPolygon(std::span<const Vector2> points) {
    for (size_t i = 0; i < points.size(); ++i) {
        AddEdge(points[i], points[(i + 1) % points.size()]);
    }
}

void CoverageMask::AddEdge(Vector2 a, Vector2 b) {
    if (area.Empty() || !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        a.x == b.x) {
        return; // an edge along a column bounds no area in it
    }
    const float direction = a.x < b.x ? 1.0f : -1.0f;
    const auto inArea = [this](Vector2 p) { return Point{double{p.x} - area.x, double{p.y} - area.y}; };
    Point left = inArea(a.x < b.x ? a : b), right = inArea(a.x < b.x ? b : a);
    const double width = area.width, height = area.height;
    if (right.x <= 0 || left.x >= width) {
        return; // each column sums on its own, so the columns beside the area do not matter
    }
    if (left.x < 0) {
        left = {0, YAt(left, right, 0.0)};
    }
    if (right.x > width) {
        right = {width, YAt(left, right, width)};
    }
    // Above the area an edge covers its rows as it would along the top, below it not at all: the
    // parts beyond are laid along those edges, split where the edge crosses them.
    double cuts[4] = {left.x, right.x, right.x, right.x};
    int count = 1;
    for (const double edge : {0.0, height}) {
        if ((left.y - edge) * (right.y - edge) < 0) {
            const double share = (edge - left.y) / (right.y - left.y);
            cuts[count++] = std::clamp(left.x + share * (right.x - left.x), left.x, right.x);
        }
    }
    if (count == 3 && cuts[2] < cuts[1]) {
        std::swap(cuts[1], cuts[2]);
    }
    cuts[count] = right.x;
    for (int i = 0; i < count; ++i) {
        const double x0 = cuts[i], x1 = cuts[i + 1];
        const double y0 = i == 0 ? left.y : YAt(left, right, x0), y1 = i + 1 == count ? right.y : YAt(left, right, x1);
        const auto inside = [height](double x, double y) {
            return Vector2{static_cast<float>(x), static_cast<float>(std::clamp(y, 0.0, height))};
        };
        const Vector2 from = inside(x0, y0), to = inside(x1, y1);
        if (to.x > from.x) {
            AddSpan(from, to, direction);
        }
    }
}

void CoverageMask::AddSpan(Vector2 left, Vector2 right, float direction) {
    const float low = std::min(left.y, right.y), high = std::max(left.y, right.y);
    const int first = std::max(static_cast<int>(std::floor(left.x)), 0);
    const int last = std::min(static_cast<int>(std::ceil(right.x)), area.width) - 1;
    for (int column = first; column <= last; ++column) {
        const float x0 = std::max(left.x, static_cast<float>(column));
        const float x1 = std::min(right.x, static_cast<float>(column + 1));
        const float y0 = x0 == left.x ? left.y : std::clamp(YAt(left, right, x0), low, high);
        const float y1 = x1 == right.x ? right.y : std::clamp(YAt(left, right, x1), low, high);
        AddInColumn(column, std::min(y0, y1), std::max(y0, y1), (x1 - x0) * direction);
    }
}

// The edge's part in the column runs from row height top to bottom (top <= bottom) and is width
// wide, signed by its winding. Below it every pixel of the column gains width of cover; each
// row it passes gains the share of width beneath it there. The cells hold the steps of that.
void CoverageMask::AddInColumn(int column, float top, float bottom, float width) {
    float* cell = &cells[static_cast<size_t>(column)];
    const auto at = [&](int row) -> float& { return cell[static_cast<size_t>(row) * static_cast<size_t>(stride)]; };
    const int first = static_cast<int>(std::floor(top));
    const int end = static_cast<int>(std::ceil(bottom));
    if (end <= first + 1) {
        // Within one row: the share beneath it is that of the mean height.
        const float mean = 0.5f * (top + bottom) - static_cast<float>(first);
        at(first) += width * (1 - mean);
        at(first + 1) += width * mean;
        return;
    }
    // Across rows the edge's height is spread evenly over its width: the share beneath it in a
    // row is the integral of a ramp.
    const float perRow = 1 / (bottom - top);
    const float topShare = top - static_cast<float>(first);
    const float firstArea = 0.5f * perRow * (1 - topShare) * (1 - topShare);
    const float bottomShare = bottom - static_cast<float>(end - 1);
    const float lastArea = 0.5f * perRow * bottomShare * bottomShare;
    at(first) += width * firstArea;
    if (end == first + 2) {
        at(first + 1) += width * (1 - firstArea - lastArea);
    } else {
        const float second = perRow * (1.5f - topShare);
        at(first + 1) += width * (second - firstArea);
        for (int row = first + 2; row < end - 1; ++row) {
            at(row) += width * perRow;
        }
        const float beforeLast = second + static_cast<float>(end - first - 3) * perRow;
        at(end - 1) += width * (1 - beforeLast - lastArea);
    }
    at(end) += width * lastArea;
}

void CoverageMask::Resolve(uint8_t* alpha, int rowBytes) const {
    const int width = area.width;
    running.assign(static_cast<size_t>(width), 0.0f);
    float* sum = running.data();
    for (int row = 0; row < area.height; ++row) {
        const float* steps = &cells[static_cast<size_t>(row) * static_cast<size_t>(stride)];
        uint8_t* out = alpha + static_cast<ptrdiff_t>(row) * rowBytes;
        int x = 0;
#if defined(__SSE2__)
        // Sixteen pixels at a time: this pass over the area is most of a mask's cost.
        const __m128 full = _mm_set1_ps(1.0f), scale = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
        const __m128 sign = _mm_set1_ps(-0.0f);
        const auto cover = [&](int at) {
            const __m128 total = _mm_add_ps(_mm_loadu_ps(sum + at), _mm_loadu_ps(steps + at));
            _mm_storeu_ps(sum + at, total);
            const __m128 share = _mm_min_ps(_mm_andnot_ps(sign, total), full);
            return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(share, scale), half));
        };
        for (; x + 16 <= width; x += 16) {
            const __m128i low = _mm_packs_epi32(cover(x), cover(x + 4));
            const __m128i high = _mm_packs_epi32(cover(x + 8), cover(x + 12));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
        }
#endif
        for (; x < width; ++x) {
            sum[x] += steps[x];
            out[x] = static_cast<uint8_t>(static_cast<int>(std::min(std::abs(sum[x]), 1.0f) * 255.0f + 0.5f));
        }
    }
}

} // namespace Platform
