#include "ui/WorldRectFollower.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

using Platform::Vector2;
using Platform::Vector3;
namespace PUI = Platform::UI;

void WorldRectFollower::LateUpdate() {
    if (!target || !follower || !worldSize) {
        return;
    }
    const bool shown = target->ActiveInHierarchy();
    if (follower->ActiveSelf() != shown) {
        follower->SetActive(shown);
    }
    const Platform::Camera* camera = Platform::Camera::Main(GetEngine());
    if (!shown || !camera) {
        return;
    }
    const Vector3 centre = target->Position();
    const Vector2 size = worldSize();
    const Vector3 half{size.x / 2, size.y / 2, 0};
    const Vector3 low = camera->WorldToScreenPoint(centre - half);
    const Vector3 high = camera->WorldToScreenPoint(centre + half);
    const PUI::RectTransform& parent = PUI::RectTransform::Of(GetGameObject());
    const Platform::Rect area = parent.GetRect();
    const Vector2 corner{area.x, area.y};
    const Vector2 from = parent.ScreenToLocal(low.XY()) - corner;
    const Vector2 to = parent.ScreenToLocal(high.XY()) - corner;
    PUI::RectTransform& rect = PUI::RectTransform::Of(*follower);
    // Only a change moves it, so an unchanged frame stays unchanged.
    if (rect.AnchoredPosition() != from || rect.SizeDelta() != to - from) {
        rect.SetAnchoredPosition(from);
        rect.SetSizeDelta(to - from);
    }
}
