/*
 * Subscribes to the button's OnClick in Start with this as the key, by which OnDestroy removes it
 * again; without a Button both do nothing.
 */
#include "platform/ui/ButtonClickHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Platform::UI {

void ButtonClickHandler::Start() {
    if (auto* button = GetGameObject().GetComponent<Button>()) {
        button->OnClick.Add(this, [this] { OnButtonClick(); });
    }
}

void ButtonClickHandler::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Button>()) {
        button->OnClick.Remove(this);
    }
}

} // namespace Platform::UI
