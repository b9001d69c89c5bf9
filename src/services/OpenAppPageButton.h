#pragma once

#include "platform/core/Component.h"

namespace Tovan::AppReview::UI {

// Opens the app's store page when the button on its own object is tapped.
class OpenAppPageButton : public Platform::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Tovan::AppReview::UI
