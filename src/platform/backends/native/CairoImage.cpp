#include "platform/backends/native/CairoImage.h"

namespace Platform {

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
    cairo_surface_t*& variant = variants[static_cast<size_t>(orientation & 7)];
    if (variant) {
        return variant;
    }
    const bool swap = (orientation & 4) != 0;
    variant = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, swap ? Height() : Width(), swap ? Width() : Height());
    cairo_t* cr = cairo_create(variant);
    const cairo_matrix_t toVariant = VariantMatrix(orientation);
    cairo_transform(cr, &toVariant);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(variant);
    return variant;
}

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
