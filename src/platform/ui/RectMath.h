#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"

namespace Platform::UI {

// The world bounds of a local rectangle under a transform: its screen rectangle in the interface.
Rect WorldBounds(const Matrix& world, const Rect& local);

// Whether a world point lies in the local rectangle under the transform, edges included;
// nothing scaled to zero has an inside.
bool ContainsPoint(const Matrix& world, const Rect& local, Vector2 point);

// The overlap of two rectangles; zero-sized where they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

} // namespace Platform::UI
