/*
 * Makes image surfaces and derives new ones from an image's pixels: art is rasterised through a
 * canvas, and existing pixels are tinted, resampled, or mirrored and turned. Code that touches
 * pixel memory directly flushes the source before reading and marks the target dirty after
 * writing, so that Cairo's own drawing and these loops agree. Tinted and transformed copies go to
 * the caller, while Variant's copies and Opaque's answer are kept in mutable members, so even
 * const calls may write to the image.
 */
#include "platform/backends/native/CairoImage.h"

#include "platform/backends/native/BilinearResample.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

cairo_surface_t* CairoImage::Rasterise(int w, int h, const std::function<void(Canvas&)>& draw, ImageOpacity opacity) {
    if (w <= 0 || h <= 0) {
        Log::Warning("An image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is drawn as 1 x 1");
    }
    // Pixman copies an RGB24 source where it would blend an ARGB32 one.
    const cairo_format_t format = opacity == ImageOpacity::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    cairo_surface_t* target = cairo_image_surface_create(format, std::max(w, 1), std::max(h, 1));
    {
        // The canvas has a block of its own so that it is destroyed before the surface is flushed
        // and handed over.
        CairoCanvas canvas(target);
        if (draw) {
            draw(canvas);
        }
    }
    cairo_surface_flush(target);
    return target;
}

bool CairoImage::Opaque() const {
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) {
        return true;
    }
    if (!opaque) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // Starting false for another format, or without data, keeps the loop from reading memory
        // that does not hold 32-bit pixels with alpha.
        bool all = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 && data;
        for (int y = 0; all && y < Height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            all = std::all_of(row, row + Width(), [](uint32_t argb) { return argb >> 24 == 0xFF; });
        }
        // The answer is kept for the image's life, so the pixels must not change after the first
        // call.
        opaque = all;
    }
    return *opaque;
}

cairo_surface_t* CairoImage::TintedPixels(const Color& tint) const {
    const int w = Width();
    const int h = Height();
    cairo_surface_t* target = cairo_image_surface_create(cairo_image_surface_get_format(surface), w, h);
    cairo_surface_flush(surface);
    const unsigned char* from = cairo_image_surface_get_data(surface);
    unsigned char* to = cairo_image_surface_get_data(target);
    const int fromStride = cairo_image_surface_get_stride(surface);
    const int toStride = cairo_image_surface_get_stride(target);
    // Premultiplied channels times the tint stay premultiplied, so this is exact.
    const auto factor = [](float c) { return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 256)); };
    // The factors run from 0 to 256 so that a shift by 8 undoes a full tint: 200 * 256 >> 8 is 200
    // again, and a tint of 0.5 gives 200 * 128 >> 8 = 100.
    const uint32_t fr = factor(tint.r), fg = factor(tint.g), fb = factor(tint.b);
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(from + y * fromStride);
        auto* out = reinterpret_cast<uint32_t*>(to + y * toStride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = in[x];
            // Alpha is copied and the tint's own alpha is not read. No factor exceeds 256, so a
            // channel cannot grow past the alpha it was premultiplied with.
            out[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * fr >> 8) << 16) | ((((p >> 8) & 0xFF) * fg >> 8) << 8) |
                     ((p & 0xFF) * fb >> 8);
        }
    }
    cairo_surface_mark_dirty(target);
    return target;
}

cairo_surface_t* CairoImage::TransformedPixels(const Affine& imageToCopy, int w, int h) const {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1));
    cairo_surface_flush(surface);
    const auto span = [](cairo_surface_t* s) {
        // PixelSpan counts its stride in pixels, not bytes: 400 bytes a row become 100. The last
        // field tells whether the top byte is alpha, since RGB24 leaves it unused.
        return PixelSpan{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)), cairo_image_surface_get_width(s),
                         cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s) / 4,
                         cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32};
    };
    ResampleBilinear(span(surface), imageToCopy, span(target));
    cairo_surface_mark_dirty(target);
    return target;
}

// Variant(0) returns surface without storing it, so freeing the slots and then surface releases
// each one once.
CairoImage::~CairoImage() {
    for (cairo_surface_t* variant : variants) {
        if (variant) {
            cairo_surface_destroy(variant);
        }
    }
    cairo_surface_destroy(surface);
}

cairo_surface_t* CairoImage::Variant(int orientation) const {
    if (orientation == 0) {
        return surface;
    }
    // A reference to the slot, so that creating the surface below also fills the cache. The image
    // keeps ownership, and callers must not destroy what they get.
    cairo_surface_t*& variant = variants[static_cast<size_t>(orientation & 7)];
    if (variant) {
        return variant;
    }
    const bool swap = (orientation & 4) != 0;
    variant = cairo_image_surface_create(cairo_image_surface_get_format(surface), swap ? Height() : Width(),
                                         swap ? Width() : Height());
    cairo_t* cr = cairo_create(variant);
    const cairo_matrix_t toVariant = VariantMatrix(orientation);
    cairo_transform(cr, &toVariant);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Each variant pixel falls on exactly one source pixel, so nearest copies it unblended.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(variant);
    return variant;
}

// Mirroring maps x to Width() - x, which keeps the result at or above 0. For a 40 x 30 image and
// orientation 5, the corner (0, 0) is mirrored to (40, 0) and swapped to (0, 40), inside the 30 x
// 40 variant. Swapping first would mirror the wrong axis.
cairo_matrix_t CairoImage::VariantMatrix(int orientation) const {
    const bool mirrorX = (orientation & 1) != 0;
    const bool mirrorY = (orientation & 2) != 0;
    const bool swap = (orientation & 4) != 0;
    cairo_matrix_t mirror;
    cairo_matrix_init(&mirror, mirrorX ? -1 : 1, 0, 0, mirrorY ? -1 : 1, mirrorX ? Width() : 0, mirrorY ? Height() : 0);
    cairo_matrix_t swapAxes;
    cairo_matrix_init(&swapAxes, swap ? 0 : 1, swap ? 1 : 0, swap ? 1 : 0, swap ? 0 : 1, 0, 0);
    cairo_matrix_t result;
    cairo_matrix_multiply(&result, &mirror, &swapAxes); // mirror first, then swap
    return result;
}

} // namespace Platform
