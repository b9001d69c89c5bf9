/*
 * Projects two opposite corners of a world rectangle to the screen, converts them to the parent's
 * local space, and sizes and places the follower to cover them. LateUpdate first matches the
 * follower's visibility to the target's, then needs a camera from MainCamera before it can place
 * anything.
 */
#include "ui/WorldRectFollower.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

using Platform::Vector2;
using Platform::Vector3;
namespace PUI = Platform::UI;

const Platform::Camera* WorldRectFollower::MainCamera() {
    // A null result is kept as well, so no search is repeated until the hierarchy count changes.
    if (const long changes = GetEngine().HierarchyChanges(); changes != cameraAt) {
        foundCamera = Platform::Camera::Main(GetEngine());
        cameraAt = changes;
    }
    return foundCamera;
}

void WorldRectFollower::LateUpdate() {
    if (!target || !follower || !worldSize) {
        return;
    }
    const bool shown = target->ActiveInHierarchy();
    if (follower->ActiveSelf() != shown) {
        follower->SetActive(shown);
    }
    const Platform::Camera* camera = MainCamera();
    if (!shown || !camera) {
        return;
    }
    const Vector3 centre = target->Position();
    const Vector2 size = worldSize();
    const Vector3 halfWorld{size.x / 2, size.y / 2, 0};
    const Vector3 low = camera->WorldToScreenPoint(centre - halfWorld);
    const Vector3 high = camera->WorldToScreenPoint(centre + halfWorld);
    const PUI::RectTransform& parent = PUI::RectTransform::Of(GetGameObject());
    const Platform::Rect area = parent.GetRect();
    const Vector2 corner{area.x, area.y};
    // Both points are measured from the corner of the parent's own rectangle.
    const Vector2 a = parent.ScreenToLocal(low.XY()) - corner;
    const Vector2 b = parent.ScreenToLocal(high.XY()) - corner;
    const Vector2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Clamping about the middle moves both sides equally: with a minSize.x of 40, a span from 100
    // to 120 becomes 90 to 130.
    const Vector2 half{std::clamp(b.x - a.x, minSize.x, maxSize.x) / 2,
                       std::clamp(b.y - a.y, minSize.y, maxSize.y) / 2};
    const Vector2 from = middle - half;
    const Vector2 to = middle + half;
    PUI::RectTransform& rect = PUI::RectTransform::Of(*follower);
    // Only a change moves it, so an unchanged frame stays unchanged.
    if (rect.AnchoredPosition() != from || rect.SizeDelta() != to - from) {
        rect.SetAnchoredPosition(from);
        rect.SetSizeDelta(to - from);
    }
}
