/*
 * Paints depth first: each object hands its world matrix, folded group opacity and clip rectangle
 * to its children, and draws its own graphics before them so that children land on top. Inactive
 * objects and fully transparent subtrees are cut off. On the way the paint fills a Record with the
 * graphics and groups it met, which can later be asked whether they still match.
 */
#include "platform/ui/CanvasPainter.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/render/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform::UI {

namespace {

bool HasMask(const GameObject& object) {
    const auto* mask = ExactComponent<RectMask>(object);
    return mask && mask->Enabled();
}

} // namespace

// The record holds plain pointers, so the components it lists must still exist when this is
// called. A requested destruction already counts as a change.
bool CanvasPainter::Record::Unchanged() const {
    return std::all_of(graphics.begin(), graphics.end(),
                       [](const Graphic* g) { return !g->DestroyRequested() && g->DrawsAsBefore(); }) &&
           std::all_of(groups.begin(), groups.end(), [](const Group& g) {
               return !g.group->DestroyRequested() && g.alpha == g.group->Alpha &&
                      g.ignoresParents == g.group->IgnoreParentGroups;
           });
}

CanvasPainter::CanvasPainter(Canvas& canvas_, Record& record_)
    : canvas(canvas_), record(record_), height(static_cast<float>(canvas_.Height())) {}

void CanvasPainter::Paint(Canvas& canvas, GameObject& root, Record& record) {
    record.graphics.clear();
    record.groups.clear();
    CanvasPainter painter(canvas, record);
    // Ancestors of the root contribute their transform only: opacity starts at 1 and the clip is
    // the whole canvas, whatever groups or masks lie above.
    const Matrix parentWorld = root.Parent() ? root.Parent()->LocalToWorld() : Matrix{};
    const Rect screen{0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
    canvas.Save();
    painter.PaintObject(root, parentWorld, 1.0f, screen);
    canvas.Restore();
}

// For an unrotated, unscaled object at world (100, 50) on a canvas 600 high, the offset is (100,
// 550). Drawing point (10, 20) is local (10, -20) and world (110, 30), and lands on canvas pixel
// (110, 570).
Affine CanvasPainter::DrawingToCanvas(const Matrix& world, float canvasHeight) {
    // Drawing (u, v) is local (u, -v); the canvas flips the world's y.
    return {world.m[0][0], -world.m[1][0], -world.m[0][1], world.m[1][1], world.t.x, canvasHeight - world.t.y};
}

void CanvasPainter::SetTransform(const Matrix& world) {
    const Affine m = DrawingToCanvas(world, height);
    canvas.SetTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

void CanvasPainter::PaintObject(GameObject& object, const Matrix& parentWorld, float parentAlpha, const Rect& clip) {
    if (!object.ActiveSelf()) {
        return;
    }
    // Must precede the transparency test: a group at zero ends the descent, and only its own entry
    // in the record can then reveal that it has faded in.
    KeepGroups(object);
    const float alpha = CanvasGroup::InheritedAlpha(object, parentAlpha);
    if (alpha <= 0.0f) {
        return; // nothing under a transparent group shows
    }
    const Matrix world = parentWorld * Matrix::TRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const RectTransform* rect = ExactComponent<RectTransform>(object);
    if (!rect) {
        PaintChildren(object, world, alpha, clip);
        return;
    }
    const Rect local = rect->GetRect();
    const Rect visible = Intersection(WorldBounds(world, local), clip);
    // Only the object's own graphics are skipped when out of sight. Children are still visited,
    // since they may reach beyond their parent's rectangle.
    if (visible.width > 0.0f && visible.height > 0.0f) {
        PaintGraphics(object, world, alpha, DrawingArea(local));
    }
    if (!HasMask(object)) {
        PaintChildren(object, world, alpha, clip);
        return;
    }
    // The canvas clips to the mask's rectangle under its full transform, while visible is the
    // bounding box by which graphics further down are skipped. Save and Restore keep the clip from
    // reaching later siblings.
    canvas.Save();
    SetTransform(world);
    const Rect area = DrawingArea(local);
    canvas.BeginPath();
    canvas.Rect(area.x, area.y, area.width, area.height);
    canvas.Clip();
    PaintChildren(object, world, alpha, visible);
    canvas.Restore();
}

void CanvasPainter::PaintGraphics(GameObject& object, const Matrix& world, float alpha, const Rect& area) {
    for (const auto& component : object.Components()) {
        Graphic* graphic = ComponentCast<Graphic>(*component);
        if (!graphic || graphic->DestroyRequested() || !graphic->IsActiveAndEnabled()) {
            continue;
        }
        // Recorded even when its opacity is zero and nothing is drawn, so that Unchanged asks this
        // graphic too; its drawn state is kept below for the same reason.
        record.graphics.push_back(graphic);
        const float drawn = alpha * graphic->DrawnAlpha();
        if (drawn > 0.0f) {
            canvas.Save();
            SetTransform(world);
            canvas.SetGlobalAlpha(drawn);
            graphic->OnDraw(canvas, area);
            canvas.Restore();
        }
        graphic->KeepDrawnState();
    }
}

void CanvasPainter::KeepGroups(const GameObject& object) {
    ForEachExact<CanvasGroup>(object, [&](const CanvasGroup& group) {
        record.groups.push_back({&group, group.Alpha, group.IgnoreParentGroups});
    });
}

void CanvasPainter::PaintChildren(GameObject& object, const Matrix& world, float alpha, const Rect& clip) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        PaintObject(object.Child(i), world, alpha, clip);
    }
}

} // namespace Platform::UI
