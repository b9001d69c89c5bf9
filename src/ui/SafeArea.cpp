/*
 * Turns the manager's pixel rectangle into anchors, once at start and again on each
 * OnSafeAreaUpdate. Without a manager, a rectangle or a positive screen size the anchors stay as
 * they were.
 */
#include "ui/SafeArea.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/SafeAreaManager.h"

namespace Kalvimo::Scripts::UI {

void SafeArea::Start() {
    rectTransform = &Platform::UI::RectTransform::Of(GetGameObject());
    if (SafeAreaManager::Instance) {
        SafeAreaManager::Instance->OnSafeAreaUpdate.Remove(this);
        SafeAreaManager::Instance->OnSafeAreaUpdate.Add(this, [this] { ApplySafeArea(); });
    }
    // Applied directly as well, since an update fired before the subscription would have been
    // missed.
    ApplySafeArea();
}

void SafeArea::OnDestroy() {
    if (SafeAreaManager::Instance) {
        SafeAreaManager::Instance->OnSafeAreaUpdate.Remove(this);
    }
}

void SafeArea::ApplySafeArea() {
    if (!SafeAreaManager::Instance || !rectTransform) {
        return;
    }
    const Platform::Rect r = SafeAreaManager::Instance->SafeArea;
    const Platform::Screen& screen = GetEngine().GetScreen();
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Anchors are fractions of the screen: at a height of 2000, a safe area with y 100 and height
    // 1800 gives 0.05 and 0.95.
    const Platform::Vector2 anchorMin{r.x / w, r.y / h};
    const Platform::Vector2 anchorMax{(r.x + r.width) / w, (r.y + r.height) / h};
    // Written so that a number that is not a number fails too.
    const bool valid = anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0;
    if (valid) {
        rectTransform->SetAnchors(anchorMin, anchorMax);
    }
}

} // namespace Kalvimo::Scripts::UI
