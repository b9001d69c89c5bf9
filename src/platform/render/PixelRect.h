#pragma once

#include <algorithm>

namespace Platform {

// A rectangle of whole device pixels: x and y its top-left pixel, then its size. Empty when
// either size is zero or less.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
    constexpr bool Meets(const PixelRect& o) const {
        return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    // Every pixel of o lies in this one (an empty o lies anywhere).
    constexpr bool Contains(const PixelRect& o) const {
        return o.Empty() || (o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom());
    }
    constexpr PixelRect Intersection(const PixelRect& o) const {
        const int l = std::max(x, o.x), t = std::max(y, o.y);
        const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? PixelRect{l, t, r - l, b - t} : PixelRect{};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (Empty()) {
            return o;
        }
        if (o.Empty()) {
            return *this;
        }
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace Platform
