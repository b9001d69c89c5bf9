#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Color.h"
#include "platform/ui/UIBehaviour.h"

#include <optional>

namespace Platform {
class Canvas;
}

namespace Platform::UI {

// Something the interface draws in its object's rectangle: a colour, a tint that the owning
// control's state multiplies in, and an opacity that cross-fades drive.
class Graphic : public UIBehaviour {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    // Catches the pointer over its rectangle, even where it is transparent.
    bool RaycastTarget = true;

    // Changes the drawn opacity linearly from its present value to alpha over duration seconds
    // of game time (real time with ignoreTimeScale). A duration of 0 applies it at once, and so
    // does an inactive object, which has no frames to fade in. A new fade replaces the running one.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
    float DrawnAlpha() const { return drawnAlpha; }
    bool IsFading() const { return fadeDuration > 0.0f; }

    // Set by a control to show its state (normal, pressed, disabled...).
    void SetTint(const Color& value) { tint = value; }
    const Color& Tint() const { return tint; }
    // Set by a control while it has the focus.
    void SetFocusRing(bool shown) { focusRing = shown; }
    bool FocusRing() const { return focusRing; }
    // The colour with the tint multiplied in, before the drawn opacity.
    Color DrawnColor() const;

    // Draws into area: the object's rectangle in drawing coordinates (y down, the pivot at the
    // origin). The painter has set the transform and the opacity of groups and fades.
    virtual void OnDraw(Canvas& canvas, const Rect& area) = 0;
    // Keeps what it draws from now; the painter calls it after each OnDraw, and for a graphic
    // it passes over as transparent.
    void KeepDrawnState();
    // Whether OnDraw would now draw what it drew when its state was last kept, as far as the
    // graphic's own state goes (its object's transform, rectangle and place are the painter's
    // to watch). A graphic that draws from anything it does not keep says no.
    bool DrawsAsBefore() const;

protected:
    // A subclass that can tell: whether its own state is what KeepState kept.
    virtual bool StateAsKept() const { return false; }
    virtual void KeepState() {}
    void Update() override;
    // A fade stops where it is, as every timed change of a disabled component does.
    void OnDisable() override { fadeDuration = 0.0f; }

private:
    struct Look {
        Color color, tint;
        bool focusRing;
        float drawnAlpha;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const { return {color, tint, focusRing, drawnAlpha}; }

    std::optional<Look> keptLook;
    Color color;
    Color tint;
    bool focusRing = false;
    float drawnAlpha = 1.0f;
    float fadeFrom = 1.0f;
    float fadeTo = 1.0f;
    float fadeDuration = 0.0f;
    float fadeElapsed = 0.0f;
    bool fadeUnscaled = false;
};

// The rectangle in the drawing coordinates of Graphic::OnDraw for a local rectangle (y up).
constexpr Rect DrawingArea(const Rect& local) { return {local.x, -local.YMax(), local.width, local.height}; }

} // namespace Platform::UI
