#include "platform/ui/Raycaster.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform::UI {

namespace {

bool CatchesPointer(const GameObject& object) {
    const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
    return std::any_of(graphics.begin(), graphics.end(),
                       [](const Graphic* g) { return g->RaycastTarget && g->IsActiveAndEnabled(); });
}

} // namespace

RaycastResult Raycaster::Raycast(const std::vector<InterfaceCanvas*>& canvases, Vector2 screen) {
    // Of equal sort orders the later registered canvas is in front, as it is drawn later.
    std::vector<InterfaceCanvas*> order(canvases.rbegin(), canvases.rend());
    std::stable_sort(order.begin(), order.end(),
                     [](const InterfaceCanvas* a, const InterfaceCanvas* b) { return a->SortOrder > b->SortOrder; });
    for (InterfaceCanvas* canvas : order) {
        if (GameObject* hit = HitIn(canvas->GetGameObject(), screen, true)) {
            return {hit, screen};
        }
    }
    return {};
}

GameObject* Raycaster::HitIn(GameObject& object, Vector2 screen, bool parentsBlock) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    const bool blocks = CanvasGroup::InheritedBlocksRaycasts(object, parentsBlock);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const bool inside = rect && rect->ContainsScreenPoint(screen);
    const auto* mask = object.GetComponent<RectMask>();
    if (mask && mask->Enabled() && !inside) {
        return nullptr;
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (GameObject* hit = HitIn(object.Child(i), screen, blocks)) {
            return hit;
        }
    }
    return blocks && inside && CatchesPointer(object) ? &object : nullptr;
}

} // namespace Platform::UI
