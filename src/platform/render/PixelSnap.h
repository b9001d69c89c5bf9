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

// The transform to draw an image of width × height with, given the wanted one and the one it
// was last drawn with: on whole pixels where SnapToPixels allows, else as wanted; but the last
// one kept while every corner of the wanted draw stays within three quarters of a canvas pixel
// (whole pixels, same turn) or a quarter (any other draw) of it. A draw wavering by a fraction
// of a pixel, as sensor noise moves a resting bubble, then stays still instead of shimmering
// and being drawn again in every frame.
Affine SteadyDraw(const Affine& wanted, int width, int height, const std::optional<Affine>& last);

} // namespace Platform
