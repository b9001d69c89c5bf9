/*
 * Polls the screen every frame and publishes an adjusted rectangle through OnSafeAreaUpdate when
 * something differs from the last recorded values. The banner's shown and hidden events call
 * Refresh directly, because TryRefresh does not compare the banner's height.
 */
#include "ui/SafeAreaManager.h"

#include "ads/BannerPlacement.h"
#include "platform/core/Engine.h"

#include <cmath>

namespace Kalvimo::Scripts::UI {

void SafeAreaManager::Awake() { Instance = this; }

void SafeAreaManager::Start() {
    currentSafeArea = GetEngine().GetScreen().safeArea;
    Refresh();
    Subscribe();
}

void SafeAreaManager::Update() { TryRefresh(); }

void SafeAreaManager::OnDestroy() { Unsubscribe(); }

void SafeAreaManager::Subscribe() {
    if (!topBanner) {
        return;
    }
    Unsubscribe();
    topBanner->OnShown.Add(this, [this] { Refresh(); });
    topBanner->OnHidden.Add(this, [this] { Refresh(); });
}

void SafeAreaManager::Unsubscribe() {
    if (topBanner) {
        topBanner->OnShown.Remove(this);
        topBanner->OnHidden.Remove(this);
    }
}

void SafeAreaManager::TryRefresh() {
    const Platform::Screen& screen = GetEngine().GetScreen();
    // Refresh takes its rectangle from currentSafeArea and not from the screen, so this must be
    // set before the call.
    currentSafeArea = screen.safeArea;
    if (currentSafeArea != lastSafeArea || screen.width != lastScreenWidth || screen.height != lastScreenHeight ||
        screen.orientation != lastOrientation) {
        Refresh();
    }
}

void SafeAreaManager::Refresh() {
    const Platform::Screen& screen = GetEngine().GetScreen();
    lastScreenWidth = screen.width;
    lastScreenHeight = screen.height;
    lastOrientation = screen.orientation;
    lastSafeArea = currentSafeArea;
    SafeArea = currentSafeArea;

    const int bannerHeight = topBanner ? topBanner->HeightPixels() : 0;
    // Only the height shrinks, so the top edge comes down while the bottom edge stays.
    SafeArea.height -= static_cast<float>(bannerHeight);
    const float screenTop = static_cast<float>(screen.height);
    // Without a banner, a top inset of more than one pixel is partly given back: 25 units at 320
    // dpi add 50 pixels. The one-pixel tolerance absorbs rounding.
    if (bannerHeight == 0 && std::fabs(SafeArea.YMax() - screenTop) > 1.0f) {
        SafeArea.height += static_cast<float>(safeAreaTopReduce) * (screen.dpi / 160.0f);
    }
    OnSafeAreaUpdate.Fire();
}

} // namespace Kalvimo::Scripts::UI
