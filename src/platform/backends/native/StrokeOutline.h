#pragma once

#include "platform/math/Vector.h"

#include <functional>
#include <span>

namespace Platform {

// The outline of a line through points stroked width wide, as Cairo and the HTML canvas stroke
// by default: butt ends, and mitred joins bevelled where the miter would reach beyond
// miterLimit line widths. It comes as one quadrilateral per segment and one wedge per join, all
// wound the same way, so that a CoverageMask adding them up covers their union; closed, the line
// also runs from the last point back to the first and joins there.
void OutlineStroke(std::span<const Vector2> points, bool closed, float width, float miterLimit,
                   const std::function<void(std::span<const Vector2>)>& polygon);

} // namespace Platform
