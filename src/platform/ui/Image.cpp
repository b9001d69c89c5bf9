/*
 * Draws a rectangle's content, then its outline, then its focus ring, so the later ones lie on
 * top. A sprite wins over artwork, and artwork over the plain fill. The fill, outline and ring
 * share one path builder, which takes an inset, while CurrentLook gathers the settings that decide
 * whether a redraw could differ.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelSnap.h"
#include "platform/ui/CanvasPainter.h"

#include <algorithm>

namespace Platform::UI {

void Image::OnDraw(Canvas& canvas, const Rect& area) {
    const Color fill = DrawnColor();
    if (Sprite) {
        DrawSprite(canvas, area);
    } else if (Draw) {
        Draw(canvas, area, fill);
    } else if (fill.a > 0.0f) {
        canvas.SetFillColor(fill);
        DrawShape(canvas, area, 0.0f);
        canvas.Fill();
    }
    if (OutlineWidth > 0.0f && OutlineColor.a > 0.0f) {
        canvas.SetStrokeColor(OutlineColor);
        canvas.SetLineWidth(OutlineWidth);
        // A stroke is centred on its path, so half the width inward keeps it inside the rectangle:
        // a width of 4 covers the outer 4 units.
        DrawShape(canvas, area, OutlineWidth * 0.5f);
        canvas.Stroke();
    }
    if (FocusRing() && FocusRingWidth > 0.0f) {
        canvas.SetStrokeColor(FocusRingColor);
        canvas.SetLineWidth(FocusRingWidth);
        // The path lies one ring width outside, which leaves a gap: a width of 2 covers from 1 to
        // 3 units beyond the edge.
        DrawShape(canvas, area, -FocusRingWidth);
        canvas.Stroke();
    }
}

Image::Look Image::CurrentLook() const {
    return {Sprite ? Sprite->Id() : 0,
            PreserveAspect,
            Draw.Sets(),
            CornerRadius,
            OutlineColor,
            OutlineWidth,
            FocusRingColor,
            FocusRingWidth};
}

void Image::DrawSprite(Canvas& canvas, const Rect& area) const {
    Rect target = area;
    if (PreserveAspect && Sprite->Width() > 0 && Sprite->Height() > 0) {
        // The smaller ratio fits both sides: a 50 by 50 sprite in a 200 by 100 area gets scale 2,
        // so it is 100 by 100 with 50 free on the left and right.
        const float scale = std::min(area.width / static_cast<float>(Sprite->Width()),
                                     area.height / static_cast<float>(Sprite->Height()));
        target.width = static_cast<float>(Sprite->Width()) * scale;
        target.height = static_cast<float>(Sprite->Height()) * scale;
        target.x = area.x + (area.width - target.width) * 0.5f;
        target.y = area.y + (area.height - target.height) * 0.5f;
    }
    const float alpha = canvas.GlobalAlpha();
    canvas.SetGlobalAlpha(alpha * DrawnColor().a);
    // A picture shown at its own size goes onto whole pixels, where the canvas copies it.
    const float w = static_cast<float>(Sprite->Width()), h = static_cast<float>(Sprite->Height());
    const Affine placement =
        CanvasPainter::DrawingToCanvas(GetGameObject().LocalToWorld(), static_cast<float>(canvas.Height())) *
        Affine::Translation(target.x, target.y) * Affine::Scaling(target.width / w, target.height / h);
    if (const auto snapped = SnapToPixels(placement, Sprite->Width(), Sprite->Height())) {
        canvas.Save();
        // This replaces the whole transform, so the sprite is drawn at 0, 0 in its own size, and
        // Restore brings back the painter's transform.
        canvas.SetTransform(snapped->a, snapped->b, snapped->c, snapped->d, snapped->e, snapped->f);
        canvas.DrawImage(*Sprite, 0, 0, w, h);
        canvas.Restore();
    } else {
        canvas.DrawImage(*Sprite, target.x, target.y, target.width, target.height);
    }
    canvas.SetGlobalAlpha(alpha);
}

// The rectangle shrunk by inset on every side (negative grows it) with corners concentric to the
// image's own; a radius past half the short side makes a pill or a circle.
void Image::DrawShape(Canvas& canvas, const Rect& area, float inset) const {
    const float w = area.width - 2.0f * inset;
    const float h = area.height - 2.0f * inset;
    // A radius of 8 becomes 6 at inset 2 and 10 at inset -2. Square corners stay square at any
    // inset.
    const float concentric = CornerRadius > 0.0f ? CornerRadius - inset : 0.0f;
    // The inner max keeps the upper bound from going below 0 when the insets exceed the area, as
    // clamp needs ordered bounds.
    const float radius = std::clamp(concentric, 0.0f, std::max(0.0f, std::min(w, h) * 0.5f));
    canvas.BeginPath();
    if (radius > 0.0f) {
        canvas.RoundRect(area.x + inset, area.y + inset, w, h, radius);
    } else {
        canvas.Rect(area.x + inset, area.y + inset, w, h);
    }
}

} // namespace Platform::UI
