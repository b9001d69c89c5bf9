#pragma once

#include "platform/math/Vector.h"
#include "platform/render/DrawPass.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

// The root of an interface: a scene root object whose rectangle covers the screen, scaled so
// that the interface is laid out in reference pixels. Everything under it is in screen pixels
// in the world (origin bottom-left, y up). While enabled it is a pass of the engine's renderer,
// drawn after the world in ascending SortOrder onto the screen's canvas, and the event system
// sends pointer input to it front-most first.
class InterfaceCanvas final : public UIBehaviour, public DrawPass {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // MatchWidthOrHeight blends the two ratios of screen to reference by MatchWidthOrHeight;
    // Expand takes the smaller, so the whole reference resolution fits on any shape.
    enum class ScreenMatch { MatchWidthOrHeight, Expand };

    int SortOrder = 0;
    ScaleMode Scaling = ScaleMode::ScaleWithScreenSize;
    // ScaleWithScreenSize: the size the layout is made for, and how far the screen's height
    // rather than its width decides the scale (0 width, 1 height, between: geometric blend).
    Vector2 ReferenceResolution{1080, 1920};
    float MatchWidthOrHeight = 0.0f;
    ScreenMatch ScreenMatchMode = ScreenMatch::MatchWidthOrHeight;
    // ScaleWithScreenSize: the least scale, as screen pixels per reference pixel for each
    // density-independent pixel (dpi / 160), so that touch targets keep a physical size on
    // small or dense screens. 0 sets no floor, as does a screen of unknown density.
    float MinimumDensityScale = 0.0f;
    // ConstantPixelSize: reference pixels per screen pixel.
    float ConstantScaleFactor = 1.0f;

    // Screen pixels per reference pixel for the present screen.
    float ScaleFactor() const;
    // Fits the root to the screen and brings every active rectangle and layout container of
    // the interface up to date. The event system calls it before input; drawing calls it again
    // when objects were added, activated or deactivated since.
    void Refresh();

    int Order() const override { return InterfaceDrawOrder + SortOrder; }
    void Draw(Canvas& canvas) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinRenderer();

    mutable bool reportedBadReference = false;
    long laidOutAt = -1; // the engine's HierarchyChanges() at the last refresh
};

} // namespace Platform::UI
