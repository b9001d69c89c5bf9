#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/math/Rect.h"

namespace Tovan::Ads {
class BannerPlacement;
}

namespace Kalvimo::Scripts::UI {

// The one rectangle of the screen that the interface keeps clear: the platform's safe area
// less the top banner, with a small allowance at the top on screens that have a top inset.
// Recomputed when the screen, its orientation, its safe area or the banner changes.
class SafeAreaManager final : public Platform::Component {
public:
    static inline Platform::Ref<SafeAreaManager> Instance;

    Tovan::Ads::BannerPlacement* topBanner = nullptr;
    int safeAreaTopReduce = 25; // density-independent pixels

    Platform::CallbackList<> OnSafeAreaUpdate;
    Platform::Rect SafeArea;

    // Recomputes only when something changed since the last recomputation.
    void TryRefresh();
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();

    Platform::Rect currentSafeArea;
    Platform::Rect lastSafeArea;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    Platform::ScreenOrientation lastOrientation = Platform::ScreenOrientation::AutoRotation;
};

} // namespace Kalvimo::Scripts::UI
