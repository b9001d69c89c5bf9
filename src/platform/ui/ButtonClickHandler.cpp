#include "platform/ui/ButtonClickHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace Platform::UI {

void ButtonClickHandler::Start() {
    auto* button = GetGameObject().GetComponent<Button>();
    if (!button) {
        Log::Error("\"" + GetGameObject().Name() + "\" has no button to act on");
        return;
    }
    button->OnClick.Add(this, [this] { OnButtonClick(); });
}

void ButtonClickHandler::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Button>()) {
        button->OnClick.Remove(this);
    }
}

} // namespace Platform::UI
