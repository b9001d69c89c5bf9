/*
 * Counts app starts and decides when to ask for a rating. The count is raised in memory at Awake
 * and stored when focus is lost, on quitting or on a reset. Each closed screen triggers a check of
 * the stored mark, the count, the open screens and the time in the app. When all pass, the review
 * popup is requested, and the mark is stored once its flow completes.
 */
#include "services/RateUsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AppReviewManager.h"
#include "ui/MenuController.h"

#include <limits>

namespace Kalvimo::Scripts::Settings {

void RateUsManager::Awake() {
    Instance = this;
    const int stored = GetEngine().Settings().GetInt(SaveSessionNumberKey, 0);
    // The count stays at the largest int, where adding 1 would overflow.
    SessionNumber = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
}

void RateUsManager::Start() {
    if (MenuController::Instance) {
        MenuController::Instance->OnScreenClosed.Remove(this);
        MenuController::Instance->OnScreenClosed.Add(this, [this] { TryShowPopup(); });
    }
}

void RateUsManager::OnDestroy() {
    if (MenuController::Instance) {
        MenuController::Instance->OnScreenClosed.Remove(this);
    }
}

void RateUsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveSessionNumber();
    }
}

void RateUsManager::OnApplicationQuit() { SaveSessionNumber(); }

void RateUsManager::SaveSessionNumber() {
    if (!GetEngine().Settings().SetInt(SaveSessionNumberKey, SessionNumber)) {
        Platform::Log::Error("The app start count could not be stored");
    }
}

void RateUsManager::TryShowPopup() {
    if (GetEngine().Settings().HasKey(SavePopupKey) || SessionNumber < 3) {
        return;
    }
    // Another screen is still open; its closing will try again.
    if (MenuController::Instance && !MenuController::Instance->openedScreensStack.empty()) {
        return;
    }
    // Each start takes 8 s off the 120 s: start 3 has to wait until 96 s and start 14 until 8 s.
    // From start 15 on (15 * 8 = 120) the first test fails and there is no wait.
    const float reduced = static_cast<float>(SessionNumber) * MinimalTimeReducePerSession;
    if (reduced < MinimalTimeInAppInSec &&
        GetEngine().GetTime().GameTime() < static_cast<double>(MinimalTimeInAppInSec - reduced)) {
        return;
    }
    ShowPopup();
}

void RateUsManager::ShowPopup() {
    // The flow may end after this component has gone.
    Tovan::AppReview::AppReviewManager::OpenReviewPopup([self = Platform::Ref<RateUsManager>(this)] {
        if (self) {
            self->SetPopupDisplayed();
        }
    });
}

void RateUsManager::SetPopupDisplayed() {
    // TryShowPopup tests only that the key exists, so the value 1 itself carries no meaning.
    if (!GetEngine().Settings().SetInt(SavePopupKey, 1)) {
        Platform::Log::Error("The shown rating prompt could not be noted; it may ask again next time");
    }
}

void RateUsManager::ResetPopup() { GetEngine().Settings().DeleteKey(SavePopupKey); }

void RateUsManager::ResetConditions() {
    SessionNumber = 0;
    SaveSessionNumber();
}

} // namespace Kalvimo::Scripts::Settings
