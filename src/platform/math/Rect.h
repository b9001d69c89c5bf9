/*
 * Describes a rectangle by corner and size and computes the far edges and centre on demand, so
 * changing x or y moves it whole.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Platform {

// An axis-aligned rectangle: x and y its minimum corner, then its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // Minimum edges count as inside and maximum edges do not; a rectangle without positive width
    // and height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Platform
