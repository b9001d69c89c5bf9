/*
 * Offers the app's own prompt as the review dialog and opens the app's page by link. Init arms one
 * launch, and ShowRateUs spends it, shows the prompt, waits until it closes and acts on the
 * answer. OpenAppPage works without Init, as it needs only the application.
 */
#include "services/SoftwareCentre.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "ui/ReviewPrompt.h"

#ifndef SPIRIT_APP_ID
#error "SPIRIT_APP_ID (the application identifier) comes from the build"
#endif
#ifndef SPIRIT_HOMEPAGE
#error "SPIRIT_HOMEPAGE (the app's web page) comes from the build"
#endif

namespace Tovan::ApplicationStore::Platforms::Desktop {

const std::string_view SoftwareCentre::ApplicationId = SPIRIT_APP_ID;
const std::string_view SoftwareCentre::HomePage = SPIRIT_HOMEPAGE;

std::string SoftwareCentre::AppPageUrl(const Platform::Application& application) {
    if (application.OpensScheme("appstream")) {
        return "appstream://" + std::string(ApplicationId);
    }
    return std::string(HomePage);
}

Platform::Routine SoftwareCentre::Init() {
    prepared = true;
    co_return;
}

Platform::Routine SoftwareCentre::ShowRateUs(std::function<void()> onDisplayed) {
    if (!prepared) {
        co_return;
    }
    // Spent before the prompt is looked up, so a launch that ends in an error uses up the showing
    // too, until Init runs again.
    prepared = false;
    ReviewPrompt* prompt = ReviewPrompt::Instance.Get();
    if (!prompt) {
        Platform::Log::Error("Launch review error: NoReviewPrompt");
        co_return;
    }
    prompt->Show();
    // The prompt may be destroyed during the wait, so each check looks it up anew, and so does the
    // line after; the pointer taken before the wait could dangle by then.
    co_await Platform::WaitUntil{[] { return !ReviewPrompt::Instance || !ReviewPrompt::Instance->IsShown(); }};
    const ReviewPrompt* answered = ReviewPrompt::Instance.Get();
    if (!answered) {
        Platform::Log::Error("Launch review error: PromptDestroyed");
        co_return;
    }
    // Either answer completes the flow, as a store's dialog does whatever the user chose.
    if (answered->LastAnswer() == ReviewPrompt::Answer::Rate) {
        OpenAppPage();
    }
    if (onDisplayed) {
        onDisplayed();
    }
}

void SoftwareCentre::OpenAppPage() { application.OpenUrl(AppPageUrl(application)); }

} // namespace Tovan::ApplicationStore::Platforms::Desktop
