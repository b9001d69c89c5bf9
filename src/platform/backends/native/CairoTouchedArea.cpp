/*
 * Joins the boxes it is given into one bounding box in device pixels. Add cuts a user-space box to
 * the clip, maps it to the device, pads it and widens the stored box; Take hands that box over and
 * empties it. Add itself does not check the tracking flag.
 */
#include "platform/backends/native/CairoTouchedArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform {

void CairoTouchedArea::Add(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    x0 = std::max(x0, cx0);
    y0 = std::max(y0, cy0);
    x1 = std::min(x1, cx1);
    y1 = std::min(y1, cy1);
    // Phrased as a negation so that a NaN coordinate, which fails every comparison, is turned away
    // too.
    if (!(x0 < x1 && y0 < y1)) {
        return;
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    double l = inf, t = inf, r = -inf, b = -inf;
    // Under a rotation any corner may be the outermost, so all four are mapped.
    for (const auto& [ux, uy] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        double dx = ux, dy = uy;
        cairo_user_to_device(cr, &dx, &dy);
        l = std::min(l, dx);
        t = std::min(t, dy);
        r = std::max(r, dx);
        b = std::max(b, dy);
    }
    cairo_surface_t* surface = cairo_get_target(cr);
    // Antialiasing reaches into the pixel beyond an edge.
    l = std::max(std::floor(l) - 1, 0.0);
    // For example, 3.2 to 7.5 becomes 2 to 9 before the cut to the surface.
    t = std::max(std::floor(t) - 1, 0.0);
    r = std::min(std::ceil(r) + 1, static_cast<double>(cairo_image_surface_get_width(surface)));
    b = std::min(std::ceil(b) + 1, static_cast<double>(cairo_image_surface_get_height(surface)));
    if (!(l < r && t < b)) {
        return;
    }
    if (empty) {
        left = l, top = t, right = r, bottom = b;
        empty = false;
        return;
    }
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
}

Rect CairoTouchedArea::Take() {
    const Rect area = empty ? Rect{}
                            : Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                                   static_cast<float>(bottom - top)};
    // The old edges may stay, as the next Add overwrites them while empty is set.
    empty = true;
    return area;
}

} // namespace Platform
