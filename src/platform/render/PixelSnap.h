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

} // namespace Platform
