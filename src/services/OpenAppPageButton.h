#pragma once

#include "platform/ui/ButtonClickHandler.h"

namespace Tovan::AppReview::UI {

// Opens the app's store page when the button on its own object is tapped.
class OpenAppPageButton : public Platform::UI::ButtonClickHandler {
protected:
    void OnButtonClick() override;
};

} // namespace Tovan::AppReview::UI
