#include "platform/render/PixelSnap.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// -1, 0 or 1: entries within tolerance of zero count as zero.
float Unit(float v, float tolerance) { return std::abs(v) <= tolerance ? 0.0f : std::copysign(1.0f, v); }

bool ShownAtOwnSize(float axisLength, int pixels) {
    return std::lround(axisLength * static_cast<float>(pixels)) == pixels;
}

// How far, in canvas pixels on either axis, a draw may wander from where it was last drawn
// before it is drawn anew: on whole pixels, and any other draw.
constexpr float kSnapHoldPixels = 0.75f;
constexpr float kDrawHoldPixels = 0.25f;

bool SameTurn(const Affine& x, const Affine& y) { return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d; }

bool CornersWithin(const Affine& x, const Affine& y, int width, int height, float pixels) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{w, 0}, Vector2{0, h}, Vector2{w, h}}) {
        const Vector2 p = x.Apply(corner), q = y.Apply(corner);
        if (!(std::abs(p.x - q.x) < pixels && std::abs(p.y - q.y) < pixels)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Affine> SnapToPixels(const Affine& m, int width, int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const float tolerance = 1e-4f * std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)});
    const Affine turn{Unit(m.a, tolerance), Unit(m.b, tolerance), Unit(m.c, tolerance), Unit(m.d, tolerance), 0, 0};
    const bool straight = turn.b == 0 && turn.c == 0 && turn.a != 0 && turn.d != 0;
    const bool quarter = turn.a == 0 && turn.d == 0 && turn.b != 0 && turn.c != 0;
    if (!(straight || quarter) || !ShownAtOwnSize(std::hypot(m.a, m.b), width) ||
        !ShownAtOwnSize(std::hypot(m.c, m.d), height)) {
        return std::nullopt;
    }
    // The image's centre keeps its place to the nearest pixel corner of the snapped rectangle.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Vector2 centre = m.Apply({w / 2, h / 2});
    const float extentX = straight ? w : h, extentY = straight ? h : w;
    const float left = std::floor(centre.x - extentX / 2 + 0.5f);
    const float top = std::floor(centre.y - extentY / 2 + 0.5f);
    const Vector2 turned = turn.Apply({w / 2, h / 2});
    Affine snapped = turn;
    snapped.e = left + extentX / 2 - turned.x;
    snapped.f = top + extentY / 2 - turned.y;
    return snapped;
}

Affine SteadyDraw(const Affine& wanted, int width, int height, const std::optional<Affine>& last) {
    const std::optional<Affine> snapped = SnapToPixels(wanted, width, height);
    if (last && (!snapped || SameTurn(*snapped, *last)) &&
        CornersWithin(wanted, *last, width, height, snapped ? kSnapHoldPixels : kDrawHoldPixels)) {
        return *last;
    }
    return snapped.value_or(wanted);
}

} // namespace Platform
