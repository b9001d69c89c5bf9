#pragma once

#include "services/IAppReviewPlatform.h"

#include <string>
#include <string_view>

namespace Platform {
class Application;
}

namespace Tovan::ApplicationStore::Platforms::Desktop {

// The store of desktops and browsers, which have no review service: the review dialog is the
// app's own prompt (ReviewPrompt), whose "rate" opens the app's page, and the page is the
// software centre's link for the application identifier where something on the system opens
// such links, the app's web page otherwise.
class SoftwareCentre final : public IAppReviewPlatform {
public:
    // The reverse-DNS identifier of the app, as its desktop entry and AppStream metadata name it.
    static const std::string_view ApplicationId;
    static const std::string_view HomePage;

    explicit SoftwareCentre(Platform::Application& application_) : application(application_) {}

    // appstream://<id> when the platform opens appstream links, else the web page.
    static std::string AppPageUrl(const Platform::Application& application);

    Platform::Routine Init() override;
    Platform::Routine ShowRateUs(std::function<void()> onDisplayed) override;
    void OpenAppPage() override;

private:
    Platform::Application& application;
    // Set by Init and dropped by a launch, so that one run shows the dialog at most once.
    bool prepared = false;
};

} // namespace Tovan::ApplicationStore::Platforms::Desktop
