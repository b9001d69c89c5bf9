#include "ui/ExitButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MenuController.h"

void ExitButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [] {
            if (MenuController::Instance) {
                MenuController::Instance->tryExit();
            }
        });
    }
}

void ExitButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}
