/*
 * Forwards opening and closing to the menu controller, and does neither without one.
 */
#include "ui/UIScreen.h"

#include "platform/core/GameObject.h"
#include "ui/ICanCloseUIScreen.h"
#include "ui/MenuController.h"

void UIScreen::Start() { canCloseUIScreen = GetGameObject().GetComponent<ICanCloseUIScreen>(); }

// The pointer is null until Start has looked for a veto, so until then the screen counts as
// closable.
bool UIScreen::CanClose() const { return !canCloseUIScreen || canCloseUIScreen->CanClose(); }

void UIScreen::Open() {
    if (MenuController::Instance) {
        MenuController::Instance->openScreen(this);
    }
}

void UIScreen::Close() {
    if (MenuController::Instance) {
        MenuController::Instance->closeScreen();
    }
}

void UIScreen::Disable() { GetGameObject().SetActive(false); }
