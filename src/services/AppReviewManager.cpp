/*
 * Passes review and store page requests from static functions to one store platform object. The
 * singleton hooks create it at Awake, start its preparation routine at Start and release it at
 * teardown. Requests made outside that span end in a warning.
 */
#include "services/AppReviewManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/SoftwareCentre.h"

#include <string>

namespace Tovan::AppReview {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* kPlatformName = "WebGLPlayer";
#else
constexpr const char* kPlatformName = "LinuxPlayer";
#endif

} // namespace

void AppReviewManager::SingletonAwake() {
    appReviewPlatform =
        std::make_unique<ApplicationStore::Platforms::Desktop::SoftwareCentre>(GetEngine().GetApplication());
}

// Routines start once the component is enabled, which follows its creation.
void AppReviewManager::SingletonStart() { StartRoutine(appReviewPlatform->Init()); }

// The platform refers to this engine's application; it goes with the manager.
void AppReviewManager::SingletonOnDestroy() { appReviewPlatform.reset(); }

void AppReviewManager::OpenReviewPopup(std::function<void()> onDisplayed) {
    // The popup flow runs as a routine of the live manager, so both are needed: after Destroy()
    // the instance is empty at once, while the platform lasts until teardown. When either is
    // absent, onDisplayed is dropped without being called.
    AppReviewManager* manager = Instance().Get();
    if (!appReviewPlatform || !manager) {
        Platform::Log::Warning(std::string("Review popup is not supported on this platform:") + kPlatformName);
        return;
    }
    manager->StartRoutine(appReviewPlatform->ShowRateUs(std::move(onDisplayed)));
}

void AppReviewManager::OpenAppPage() {
    if (!appReviewPlatform) {
        Platform::Log::Warning(std::string("App page opening is not supported on this platform:") + kPlatformName);
        return;
    }
    appReviewPlatform->OpenAppPage();
}

} // namespace Tovan::AppReview
