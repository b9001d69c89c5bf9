#include "platform/render/TurnedCopy.h"

#include "platform/render/PixelSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

namespace {

// As far as a turned or scaled draw may wander before it is drawn anew (see SteadyDraw).
constexpr float kHoldPixels = 0.25f;

Affine Linear(const Affine& m) { return {m.a, m.b, m.c, m.d, 0, 0}; }

// Whether every corner of a width × height image, from its centre, lies within kHoldPixels under
// x as under y.
bool CornersClose(const Affine& x, const Affine& y, int width, int height) {
    const float w = static_cast<float>(width) / 2, h = static_cast<float>(height) / 2;
    const Affine delta{x.a - y.a, x.b - y.b, x.c - y.c, x.d - y.d, 0, 0};
    return std::abs(delta.a) * w + std::abs(delta.c) * h < kHoldPixels &&
           std::abs(delta.b) * w + std::abs(delta.d) * h < kHoldPixels;
}

// One integer per quantisation step: the copy's cache key.
long Steps(float v, float step) { return std::lround(v / step); }

} // namespace

Affine TurnedCopy::Quantized(const Affine& m, int width, int height) {
    const float step = 1.0f / static_cast<float>(std::max(width + height, 1));
    const auto round = [step](float v) { return static_cast<float>(Steps(v, step)) * step; };
    return {round(m.a), round(m.b), round(m.c), round(m.d), 0, 0};
}

PixelRect TurnedCopy::Extent(const Affine& linear, int width, int height) {
    const float w = static_cast<float>(width) / 2, h = static_cast<float>(height) / 2;
    const float halfX = std::abs(linear.a) * w + std::abs(linear.c) * h;
    const float halfY = std::abs(linear.b) * w + std::abs(linear.d) * h;
    const int left = static_cast<int>(std::floor(-halfX)) - 1, top = static_cast<int>(std::floor(-halfY)) - 1;
    const int right = static_cast<int>(std::ceil(halfX)) + 1, bottom = static_cast<int>(std::ceil(halfY)) + 1;
    return {left, top, right - left, bottom - top};
}

TurnedCopy::Placed TurnedCopy::Place(ArtCache& cache, Canvas& target, const Image& source, const Affine& wanted) {
    const int width = source.Width(), height = source.Height();
    if (!linear || !CornersClose(Linear(wanted), *linear, width, height)) {
        linear = Quantized(wanted, width, height);
    }
    const Affine& turn = *linear;
    const PixelRect extent = Extent(turn, width, height);
    if (source.Id() != keyed.source || turn != keyed.linear) {
        const float step = 1.0f / static_cast<float>(std::max(width + height, 1));
        keyed = {source.Id(), turn,
                 "turned#" + std::to_string(source.Id()) + ":" + std::to_string(Steps(turn.a, step)) + "," +
                     std::to_string(Steps(turn.b, step)) + "," + std::to_string(Steps(turn.c, step)) + "," +
                     std::to_string(Steps(turn.d, step))};
    }
    const Image* copy = cache.Copy(keyed.key, extent.width, extent.height, [&] {
        const Affine draw = Affine::Translation(static_cast<float>(-extent.x), static_cast<float>(-extent.y)) * turn *
                            Affine::Translation(static_cast<float>(-width) / 2, static_cast<float>(-height) / 2);
        return target.CreateTransformedImage(source, draw, std::max(extent.width, 1), std::max(extent.height, 1));
    });
    if (!copy) {
        return {};
    }
    // The centre on the nearest whole pixel, held as a sprite on whole pixels is: a 2 × 2 image
    // about it snaps exactly so.
    const Vector2 wantedCentre = wanted.Apply({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
    centre = SteadyDraw(Affine::Translation(wantedCentre.x - 1, wantedCentre.y - 1), 2, 2, centre);
    return {copy, Affine::Translation(centre->e + 1 + static_cast<float>(extent.x),
                                      centre->f + 1 + static_cast<float>(extent.y))};
}

} // namespace Platform
