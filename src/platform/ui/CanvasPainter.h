#pragma once

#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"
#include "platform/render/Affine.h"

#include <vector>

namespace Platform {
class Canvas;
class GameObject;
} // namespace Platform

namespace Platform::UI {

class CanvasGroup;
class Graphic;

// Draws an interface tree onto a canvas: objects in hierarchy order (later siblings in front),
// each graphic under its object's transform with the opacity of its groups and fades, and
// everything under a RectMask clipped to the mask's rectangle.
class CanvasPainter {
public:
    // What a paint drew from besides the hierarchy and the transforms: the graphics it met and
    // the groups above them.
    class Record {
    public:
        // Whether each of them is as it was painted; only while the hierarchy is as it was.
        bool Unchanged() const;

    private:
        friend class CanvasPainter;
        struct Group {
            const CanvasGroup* group;
            float alpha;
            bool ignoresParents;
        };
        std::vector<Graphic*> graphics;
        std::vector<Group> groups;
    };

    static void Paint(Canvas& canvas, GameObject& root, Record& record);
    // The transform a graphic draws under: its drawing coordinates (y down) to the pixels of a
    // canvas canvasHeight high (origin top-left, y down), for its object's world matrix in
    // screen pixels (origin bottom-left, y up).
    static Affine DrawingToCanvas(const Matrix& world, float canvasHeight);

private:
    CanvasPainter(Canvas& canvas, Record& record);
    void PaintObject(GameObject& object, const Matrix& parentWorld, float parentAlpha, const Rect& clip);
    void PaintGraphics(GameObject& object, const Matrix& world, float alpha, const Rect& area);
    void PaintChildren(GameObject& object, const Matrix& world, float alpha, const Rect& clip);
    // Sets DrawingToCanvas for world.
    void SetTransform(const Matrix& world);

    void KeepGroups(const GameObject& object);

    Canvas& canvas;
    Record& record;
    float height;
};

} // namespace Platform::UI
