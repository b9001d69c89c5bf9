#pragma once

#include "platform/render/Affine.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelRect.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

// An image drawn turned, squashed or scaled, as a copy: the image is resampled once under the
// draw's linear part (quantised so that no corner moves by more than a quarter of a pixel) into a
// raster of its own, cached, which the frame then copies on whole pixels. Resampling in every
// frame costs many times a copy; a resting or slowly turning sprite now reuses its raster.
class TurnedCopy {
public:
    struct Placed {
        const Image* image = nullptr; // nullptr when the canvas could not make the copy
        Affine imageToCanvas;         // a whole-pixel translation of the copy
    };

    // The copy of source to draw for wanted (source pixels to canvas pixels) and where: the
    // last linear part kept while wanted stays within a quarter pixel of it, and the centre on
    // whole pixels held as SteadyDraw holds a straight sprite.
    Placed Place(ArtCache& cache, Canvas& target, const Image& source, const Affine& wanted);

    // The linear part of m (its translation dropped) rounded to steps of 1 / (width + height),
    // so that a corner of a width × height image, taken from its centre, moves by a quarter of a
    // pixel at most.
    static Affine Quantized(const Affine& m, int width, int height);
    // The pixels that source's width × height pixels cover under linear about their centre, with
    // a pixel to spare on every side for the antialiased edge.
    static PixelRect Extent(const Affine& linear, int width, int height);

private:
    std::optional<Affine> linear; // the quantised linear part last drawn
    std::optional<Affine> centre; // a 2 × 2 image about the centre last drawn, on whole pixels
    struct Key {
        uint64_t source = 0;
        Affine linear;
        std::string key;
    } keyed; // the copy's cache key, made again only when the source or the linear part changes
};

} // namespace Platform
