#pragma once

#include "platform/render/Affine.h"

#include <cstdint>

namespace Platform {

// Pixels of 32 bits, premultiplied ARGB in native byte order as Cairo keeps them; a row every
// stride pixels. Without alpha (Cairo's RGB24), the top byte means nothing and every pixel is
// opaque.
struct PixelSpan {
    uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool alpha = true;
};

// Paints every pixel of target with source resampled under sourceToTarget (source pixels to
// target pixels), bilinearly and transparent beyond the source's edges, as pixman draws an image
// under Cairo's bilinear filter without extend: each target pixel's centre mapped back in 16.16
// fixed point, weights of 7 bits, channels rounded down. Cairo drawing a turned copy so takes
// pixman's generic path, here about 6 ns a pixel; this loop about 2.5.
void ResampleBilinear(const PixelSpan& source, const Affine& sourceToTarget, const PixelSpan& target);

} // namespace Platform
