#include "ui/OpenScreenButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/MenuController.h"

void OpenScreenButton::Start() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Add(this, [this] {
            if (MenuController::Instance) {
                MenuController::Instance->openScreen((*MenuController::Instance).*target);
            }
        });
    }
}

void OpenScreenButton::OnDestroy() {
    if (auto* button = GetGameObject().GetComponent<Platform::UI::Button>()) {
        button->OnClick.Remove(this);
    }
}
