#pragma once

#include "platform/render/Affine.h"

#include <optional>

namespace Platform {

// For an image of width × height pixels drawn under imageToCanvas: the same draw moved onto whole
// canvas pixels at exactly one canvas pixel per image pixel, so that backends copy it instead of
// filtering it. Only where imageToCanvas merely mirrors the image or turns it by quarter turns
// and shows it within half a pixel of its own size; nullopt for any other draw (rotated or
// scaled), which stays as it is. The image moves by at most half a pixel each way.
std::optional<Affine> SnapToPixels(const Affine& imageToCanvas, int width, int height);

// How far, in canvas pixels on either axis, a draw may wander from where it was last drawn
// before it is drawn anew: on whole pixels, and any other draw.
inline constexpr float SnapHoldPixels = 0.75f;
inline constexpr float DrawHoldPixels = 0.25f;

// The transform to draw an image of width × height with, given the wanted one and the one it was
// last drawn with: on whole pixels where SnapToPixels allows, else as wanted; but the last one
// kept while every corner of the wanted draw stays within SnapHoldPixels (whole pixels, same
// turn) or DrawHoldPixels (any other draw) of it. A draw wavering by a fraction of a pixel, as
// sensor noise moves a resting bubble, then stays still instead of shimmering and being drawn
// again in every frame.
Affine SteadyDraw(const Affine& wanted, int width, int height, const std::optional<Affine>& last);

} // namespace Platform
