#pragma once

#include "platform/render/Canvas.h"

#include <cairo.h>

#include <array>
#include <functional>
#include <optional>

namespace Platform {

// Pixels in a Cairo image surface (premultiplied ARGB32, or RGB24 for opaque ones), drawable on
// any CairoCanvas.
class CairoImage : public Image {
public:
    // Takes ownership of surface.
    explicit CairoImage(cairo_surface_t* owned) : surface(owned) {}
    ~CairoImage() override;
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;

    int Width() const override { return cairo_image_surface_get_width(surface); }
    int Height() const override { return cairo_image_surface_get_height(surface); }
    cairo_surface_t* Surface() const { return surface; }
    // Opaque rasters are; any other is found opaque by looking at every pixel once.
    bool Opaque() const override;

    // Art drawn on a fresh canvas of w × h pixels (at least 1 × 1), transparent or opaque black,
    // and these pixels with every colour multiplied by tint's; the caller owns the new surface.
    static cairo_surface_t* Rasterise(int w, int h, const std::function<void(Canvas&)>& draw,
                                      ImageOpacity opacity = ImageOpacity::Transparent);
    cairo_surface_t* TintedPixels(const Color& tint) const;
    // These pixels resampled under imageToCopy into a new transparent w × h surface (at least
    // 1 × 1), as drawing them so with Cairo's bilinear filter would; the caller owns it.
    cairo_surface_t* TransformedPixels(const Affine& imageToCopy, int w, int h) const;

    // The pixels mirrored and turned by quarter turns: bit 0 mirrors x, bit 1 mirrors y, bit 2
    // swaps the axes (applied last). Pixman blits flipped or turned images far slower than
    // plainly scaled ones, so such draws use a copy made once.
    cairo_surface_t* Variant(int orientation) const;
    // Maps this image's pixel coordinates to those of Variant(orientation).
    cairo_matrix_t VariantMatrix(int orientation) const;

private:
    cairo_surface_t* surface;
    mutable std::array<cairo_surface_t*, 8> variants{};
    mutable std::optional<bool> opaque;
};

} // namespace Platform
