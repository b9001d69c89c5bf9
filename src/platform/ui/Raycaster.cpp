/*
 * Walks the canvases front to back and each one's objects in reverse drawing order, and returns
 * the first object that catches the pointer. HitIn carries the world matrix and the blocking state
 * down the tree, so neither has to be worked out from the root again for each object.
 */
#include "platform/ui/Raycaster.h"

#include "platform/ui/ComponentLookup.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceCanvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectMath.h"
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
    // The sort must be stable to keep the reversed order among equals: canvases registered with
    // sort orders 0, 5 and 0 are tried second, third, first.
    std::stable_sort(order.begin(), order.end(),
                     [](const InterfaceCanvas* a, const InterfaceCanvas* b) { return a->SortOrder > b->SortOrder; });
    for (InterfaceCanvas* canvas : order) {
        GameObject& root = canvas->GetGameObject();
        const Matrix parentWorld = root.Parent() ? root.Parent()->LocalToWorld() : Matrix{};
        if (GameObject* hit = HitIn(root, screen, true, parentWorld)) {
            return {hit, screen};
        }
    }
    return {};
}

GameObject* Raycaster::HitIn(GameObject& object, Vector2 screen, bool parentsBlock, const Matrix& parentWorld) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    const bool blocks = CanvasGroup::InheritedBlocksRaycasts(object, parentsBlock);
    const Matrix world = parentWorld * Matrix::TRS(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    const RectTransform* rect = ExactComponent<RectTransform>(object);
    // An object without a RectTransform is never hit itself, but its children are still searched.
    const bool inside = rect && ContainsPoint(world, rect->GetRect(), screen);
    const auto* mask = ExactComponent<RectMask>(object);
    // Without an enabled mask the search goes on even when the point is outside, since children
    // may reach beyond their parent's rectangle.
    if (mask && mask->Enabled() && !inside) {
        return nullptr;
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (GameObject* hit = HitIn(object.Child(i), screen, blocks, world)) {
            return hit;
        }
    }
    // Tested after the children, which lie in front of their parent.
    return blocks && inside && CatchesPointer(object) ? &object : nullptr;
}

} // namespace Platform::UI
