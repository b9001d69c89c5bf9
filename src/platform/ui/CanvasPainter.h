#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"

namespace Platform {
class Canvas;
class GameObject;
} // namespace Platform

namespace Platform::UI {

// Draws an interface tree onto a canvas: objects in hierarchy order (later siblings in front),
// each graphic under its object's transform with the opacity of its groups and fades, and
// everything under a RectMask clipped to the mask's rectangle.
class CanvasPainter {
public:
    static void Paint(Canvas& canvas, GameObject& root);

private:
    explicit CanvasPainter(Canvas& canvas);
    void PaintObject(GameObject& object, const Matrix& parentWorld, float parentAlpha, const Rect& clip);
    void PaintGraphics(GameObject& object, const Matrix& world, float alpha, const Rect& area);
    void PaintChildren(GameObject& object, const Matrix& world, float alpha, const Rect& clip);
    // Maps the object's drawing coordinates (y down) to the canvas (origin top-left, y down)
    // for world coordinates in screen pixels (origin bottom-left, y up).
    void SetTransform(const Matrix& world);

    Canvas& canvas;
    float height;
};

} // namespace Platform::UI
