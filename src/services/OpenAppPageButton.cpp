#include "services/OpenAppPageButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "services/AppReviewManager.h"

namespace Tovan::AppReview::UI {

void OpenAppPageButton::Start() {
    auto* button = GetGameObject().GetComponent<Platform::UI::Button>();
    if (!button) {
        Platform::Log::Error("OpenAppPageButton on \"" + GetGameObject().Name() + "\" needs a button there");
        return;
    }
    button->OnClick.Add(this, [] { AppReviewManager::OpenAppPage(); });
}

void OpenAppPageButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}

} // namespace Tovan::AppReview::UI
