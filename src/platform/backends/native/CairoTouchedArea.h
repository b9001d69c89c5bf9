#pragma once

#include "platform/math/Rect.h"

#include <cairo.h>

namespace Platform {

// The device-pixel box that a canvas's drawing may have changed since it was last taken, so
// that only that part of a frame needs to be copied on. Grows only while tracking is on.
class CairoTouchedArea {
public:
    void SetTracking(bool on) { tracking = on; }
    bool Tracking() const { return tracking; }

    // Adds the user-space box (x0, y0)–(x1, y1) of cr, cut to its clip and its surface.
    void Add(cairo_t* cr, double x0, double y0, double x1, double y1);
    // The box so far, in whole pixels (empty when nothing was touched), and starts anew.
    Rect Take();

private:
    bool tracking = false;
    bool empty = true;
    double left = 0, top = 0, right = 0, bottom = 0;
};

} // namespace Platform
