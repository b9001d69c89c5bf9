#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"
#include "platform/render/Affine.h"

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
    // The transform a graphic draws under: its drawing coordinates (y down) to the pixels of a
    // canvas canvasHeight high (origin top-left, y down), for its object's world matrix in
    // screen pixels (origin bottom-left, y up).
    static Affine DrawingToCanvas(const Matrix& world, float canvasHeight);

private:
    explicit CanvasPainter(Canvas& canvas);
    void PaintObject(GameObject& object, const Matrix& parentWorld, float parentAlpha, const Rect& clip);
    void PaintGraphics(GameObject& object, const Matrix& world, float alpha, const Rect& area);
    void PaintChildren(GameObject& object, const Matrix& world, float alpha, const Rect& clip);
    // Sets DrawingToCanvas for world.
    void SetTransform(const Matrix& world);

    Canvas& canvas;
    float height;
};

} // namespace Platform::UI
