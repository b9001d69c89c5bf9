#pragma once

#include "platform/render/Canvas.h"

#include <cairo.h>

namespace Platform {

// Pixels in a Cairo image surface (premultiplied ARGB32), drawable on any CairoCanvas.
class CairoImage final : public Image {
public:
    // Takes ownership of surface.
    explicit CairoImage(cairo_surface_t* owned) : surface(owned) {}
    ~CairoImage() override { cairo_surface_destroy(surface); }
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;

    int Width() const override { return cairo_image_surface_get_width(surface); }
    int Height() const override { return cairo_image_surface_get_height(surface); }
    cairo_surface_t* Surface() const { return surface; }

private:
    cairo_surface_t* surface;
};

} // namespace Platform
