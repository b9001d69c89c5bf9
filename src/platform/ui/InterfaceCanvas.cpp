/*
 * Fits an interface's root rectangle to the screen, lays out what is under it and paints it as a
 * renderer pass. Refresh does the fitting and the layout, Draw paints and notes the engine's
 * change counters, and DrawsAsBefore compares those notes with the present state to tell whether
 * the last picture still holds. Enabling the canvas registers it with the event system and the
 * renderer; disabling takes it out of both.
 */
#include "platform/ui/InterfaceCanvas.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Platform::UI {

float InterfaceCanvas::ScaleFactor() const {
    if (Scaling == ScaleMode::ConstantPixelSize) {
        return ConstantScaleFactor > 0.0f ? ConstantScaleFactor : 1.0f;
    }
    const Screen& screen = GetEngine().GetScreen();
    if (Scaling == ScaleMode::ConstantPhysicalSize) {
        return DensityScale(screen);
    }
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screen.width <= 0 || screen.height <= 0) {
        // One flag serves both this warning and DensityScale's, so a canvas warns once although
        // every refresh asks for the scale.
        if (!reportedBadReference) {
            reportedBadReference = true;
            Log::Warning("Interface canvas: no scale for a reference resolution or screen without area; using 1");
        }
        return 1.0f;
    }
    // Blending the logarithms lets doubling and halving cancel out. A 2160 x 960 screen against a
    // reference of 1080 x 1920 gives 1 and -1, so a match of 0.5 yields 2^0 = 1, where averaging
    // the factors 2 and 0.5 would yield 1.25.
    const float logWidth = std::log2(static_cast<float>(screen.width) / ReferenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / ReferenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * MatchWidthOrHeight);
}

float InterfaceCanvas::DensityScale(const Screen& screen) const {
    if (screen.dpi > 0 && std::isfinite(screen.dpi)) {
        return screen.dpi / 160.0f;
    }
    if (!reportedBadReference) {
        reportedBadReference = true;
        Log::Warning("Interface canvas: a screen of unknown density; laid out at 160 dpi");
    }
    return 1.0f;
}

void InterfaceCanvas::Refresh() {
    const Screen& screen = GetEngine().GetScreen();
    const float scale = ScaleFactor();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    GetGameObject().SetLocalScale({scale, scale, 1.0f});
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // A screen 2160 pixels wide at scale 2 makes the root 1080 wide; its own scale stretches that
    // back over the screen.
    rect.SetSizeDelta({width / scale, height / scale});
    rect.SetAnchoredPosition({width * 0.5f, height * 0.5f});
    // Stamped before the pass: one that still moved something runs again in the next frame,
    // until the layout is settled.
    if (const long changes = GetEngine().LayoutChanges(); changes != layoutAt) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        layoutAt = changes;
    }
    // Read after the pass, so hierarchy changes made during it do not set off another refresh in
    // Draw.
    laidOutAt = GetEngine().HierarchyChanges();
    // A refresh while the canvas is disabled must not put back the pass that OnDisable removed.
    if (IsActiveAndEnabled()) {
        JoinRenderer();
    }
}

void InterfaceCanvas::Draw(Canvas& canvas) {
    if (laidOutAt != GetEngine().HierarchyChanges()) {
        Refresh(); // a screen opened since input is drawn laid out in its first frame
    }
    CanvasPainter::Paint(canvas, GetGameObject(), painted);
    drawnAt = GetEngine().SceneChanges();
    drawnWidth = canvas.Width();
    drawnHeight = canvas.Height();
}

bool InterfaceCanvas::DrawsAsBefore(const Canvas& canvas) {
    const Engine& engine = GetEngine();
    // The counters are compared first, so the painted record is consulted when everything else
    // already matches.
    return drawnAt == engine.SceneChanges() && laidOutAt == engine.HierarchyChanges() && drawnWidth == canvas.Width() &&
           drawnHeight == canvas.Height() && painted.Unchanged();
}

void InterfaceCanvas::Awake() { Refresh(); }

void InterfaceCanvas::OnEnable() {
    if (EventSystem* system = EventSystem::Of(GetEngine())) {
        system->Register(*this);
    } else {
        Log::Warning("Interface canvas \"" + GetGameObject().Name() + "\" has no event system: no input, no layout");
    }
    JoinRenderer();
}

// A renderer added to the engine after the scene was built is joined at the next refresh.
void InterfaceCanvas::JoinRenderer() {
    if (auto* renderer = GetEngine().GetModule<Renderer>(); renderer && !renderer->HasPass(*this)) {
        renderer->AddPass(*this);
    }
}

void InterfaceCanvas::OnDisable() {
    if (EventSystem* system = EventSystem::Of(GetEngine())) {
        system->Unregister(*this);
    }
    if (auto* renderer = GetEngine().GetModule<Renderer>()) {
        renderer->RemovePass(*this);
    }
}

} // namespace Platform::UI
