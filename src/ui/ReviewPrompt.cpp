/*
 * Runs one question at a time: Show starts the wait, and either an answer or Update noticing that
 * the dialog has gone ends it through Hide, which ignores calls made outside a wait.
 */
#include "ui/ReviewPrompt.h"

#include "platform/core/GameObject.h"
#include "ui/MenuController.h"
#include "ui/UIScreen.h"

namespace {

UIScreen* ScreenOf(Platform::GameObject* dialog) { return dialog ? dialog->GetComponent<UIScreen>() : nullptr; }

} // namespace

void ReviewPrompt::Show() {
    answer = Answer::None;
    waiting = true;
    appeared = false;
    if (UIScreen* screen = ScreenOf(dialog); screen && MenuController::Instance) {
        MenuController::Instance->openScreen(screen);
    } else if (dialog) {
        dialog->SetActive(true);
    }
}

void ReviewPrompt::Update() {
    if (!waiting || !dialog) {
        return;
    }
    // The dialog may not be active yet right after Show, so inactivity counts as a dismissal only
    // once it has been seen active.
    appeared = appeared || dialog->ActiveSelf();
    if (appeared && !dialog->ActiveSelf()) {
        Hide(Answer::Later);
    }
}

void ReviewPrompt::Hide(Answer given) {
    if (!waiting) {
        return;
    }
    answer = given;
    waiting = false;
    // Close acts on the top of the stack, so it is used only while this dialog is there; otherwise
    // it would close another screen.
    const bool onStack = MenuController::Instance && !MenuController::Instance->openedScreensStack.empty() &&
                         MenuController::Instance->openedScreensStack.back() == ScreenOf(dialog);
    if (onStack) {
        ScreenOf(dialog)->Close();
    } else if (dialog) {
        dialog->SetActive(false);
    }
}
