/*
 * Keeps a list of the scene's enabled drawables and its first camera, then sorts and draws that
 * list through the camera's view. Draw and DrawsAsBefore both reach the list by way of View and
 * MainCamera, which walks the scene again once the engine's hierarchy count has moved. Draw
 * records the scene count, view and layer names it used, and DrawsAsBefore compares the current
 * ones with that record.
 */
#include "platform/render/WorldPass.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Drawable.h"
#include "platform/render/SceneWalk.h"
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <tuple>

namespace Platform {

WorldPass::WorldPass(const Engine& engine_, SortingLayers& layers_, ArtCache& art_)
    : engine(engine_), layers(layers_), art(art_) {}

const Camera* WorldPass::MainCamera() {
    if (foundAt != engine.HierarchyChanges()) {
        FindDrawables();
    }
    return camera;
}

std::optional<Affine> WorldPass::View(const Canvas& canvas) {
    if (!MainCamera()) {
        return std::nullopt;
    }
    return camera->WorldToCanvas(canvas.Width(), canvas.Height());
}

bool WorldPass::DrawsAsBefore(const Canvas& canvas) {
    // View has to come before the drawables are read: it rebuilds the list after a hierarchy
    // change. Two absent views compare equal.
    return drawnAt == engine.SceneChanges() && View(canvas) == drawnView && layers.Names() == drawnLayers &&
           std::none_of(drawables.begin(), drawables.end(),
                        [](const Drawable* drawable) { return drawable->ChangedSinceDrawn(); });
}

void WorldPass::Draw(Canvas& canvas) {
    items.clear();
    drawn.clear();
    drawnAt = engine.SceneChanges();
    // Refreshes drawables as well, so it must run before the loop below.
    drawnView = View(canvas);
    drawnLayers = layers.Names();
    if (!drawnView) {
        return;
    }
    for (Drawable* drawable : drawables) {
        items.push_back({layers.Order(drawable->SortingLayerName()), drawable->SortingOrder(),
                         static_cast<int>(items.size()), drawable});
    }
    // std::sort may reorder equal items, so the scene index breaks ties and keeps the order the
    // same from frame to frame. Layer 0 with order 5 still comes before layer 1 with order 0.
    std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
        return std::tie(x.layer, x.order, x.sceneIndex) < std::tie(y.layer, y.order, y.sceneIndex);
    });
    const WorldDrawContext context{canvas, art, *drawnView};
    for (const Item& item : items) {
        canvas.Save();
        item.drawable->DrawWorld(context);
        item.drawable->MarkDrawn();
        canvas.Restore();
        drawn.push_back(item.drawable);
    }
}

void WorldPass::FindDrawables() {
    drawables.clear();
    camera = nullptr;
    VisitActiveObjects(engine, [&](GameObject& object) {
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* drawable = ComponentCast<Drawable>(*component)) {
                drawables.push_back(drawable);
            } else if (auto* c = ComponentCast<Camera>(*component); c && !camera) {
                camera = c;
            }
        }
    });
    foundAt = engine.HierarchyChanges();
}

} // namespace Platform
