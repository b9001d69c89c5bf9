#pragma once

#include "services/IAppReviewPlatform.h"
#include "services/Singleton.h"

#include <functional>
#include <memory>

namespace Tovan::AppReview {

// The app's way to the store: the review dialog and the app's page, through the store platform
// it owns.
class AppReviewManager final : public Utilities::Singleton<AppReviewManager> {
public:
    static void OpenReviewPopup(std::function<void()> onDisplayed);
    static void OpenAppPage();

protected:
    void SingletonAwake() override;
    void SingletonStart() override;
    void SingletonOnDestroy() override;

private:
    static inline std::unique_ptr<ApplicationStore::Platforms::IAppReviewPlatform> appReviewPlatform;
};

} // namespace Tovan::AppReview
