#pragma once

#include "platform/core/Routine.h"

#include <functional>

namespace Tovan::ApplicationStore::Platforms {

// An app store as the rating prompt sees it: a review dialog that is prepared once and shown
// at most once per run, and the app's page.
class IAppReviewPlatform {
public:
    virtual ~IAppReviewPlatform() = default;
    // Prepares the review dialog.
    virtual Platform::Routine Init() = 0;
    // Shows the review dialog; onDisplayed runs when its flow completed without error.
    virtual Platform::Routine ShowRateUs(std::function<void()> onDisplayed) = 0;
    virtual void OpenAppPage() = 0;
};

} // namespace Tovan::ApplicationStore::Platforms
