#pragma once

#include "platform/math/Vector.h"
#include "platform/render/DrawPass.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {
struct Screen;
}

namespace Platform::UI {

// The root of an interface: a scene root object whose rectangle covers the screen, scaled so
// that the interface is laid out in reference pixels. Everything under it is in screen pixels
// in the world (origin bottom-left, y up). While enabled it is a pass of the engine's renderer,
// drawn after the world in ascending SortOrder onto the screen's canvas, and the event system
// sends pointer input to it front-most first.
class InterfaceCanvas final : public UIBehaviour, public DrawPass {
public:
    // ConstantPhysicalSize lays the interface out in density-independent pixels (dpi / 160
    // screen pixels each), so a control keeps its physical size on every screen.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

    int SortOrder = 0;
    ScaleMode Scaling = ScaleMode::ScaleWithScreenSize;
    // ScaleWithScreenSize: the size the layout is made for, and how far the screen's height
    // rather than its width decides the scale (0 width, 1 height, between: geometric blend).
    Vector2 ReferenceResolution{1080, 1920};
    float MatchWidthOrHeight = 0.0f;
    // ConstantPixelSize: reference pixels per screen pixel.
    float ConstantScaleFactor = 1.0f;

    // Screen pixels per reference pixel for the present screen.
    float ScaleFactor() const;
    // Fits the root to the screen and brings every active rectangle and layout container of
    // the interface up to date, when anything that moves the layout changed since the last
    // pass. The event system calls it before input; drawing calls it again when objects were
    // added, activated or deactivated since.
    void Refresh();

    int Order() const override { return InterfaceDrawOrder + SortOrder; }
    void Draw(Canvas& canvas) override;
    // Yes while no object's transform, no part of the hierarchy, no rectangle and no graphic
    // or group under it changed, on a canvas of the same size; a graphic that cannot tell
    // (one of a subclass that keeps no state) makes it draw again.
    bool DrawsAsBefore(const Canvas& canvas) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinRenderer();
    float DensityScale(const Screen& screen) const;

    mutable bool reportedBadReference = false; // or an unknown density
    long laidOutAt = -1;                       // the engine's HierarchyChanges() at the last refresh
    long layoutAt = -1;                        // its LayoutChanges() before the last layout pass
    // What the last Draw drew from.
    long drawnAt = -1; // the engine's SceneChanges()
    int drawnWidth = 0;
    int drawnHeight = 0;
    CanvasPainter::Record painted;
};

} // namespace Platform::UI
