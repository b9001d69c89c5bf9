/*
 * Keeps the open screens on a stack that changes at once, while the visible switch follows through
 * the screen's own animator or a fade routine. The back key goes to the newest screen or, with
 * none open, counts as an exit request. The frame update also runs down the time in which a second
 * request quits.
 */
#include "ui/MenuController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "ui/AndroidNavigationBar.h"
#include "ui/Fader.h"
#include "ui/InfoPopup.h"
#include "ui/UIScreen.h"

using namespace Platform;

namespace {

bool HasAnimator(const UIScreen& screen) { return screen.GetGameObject().GetComponent<Animator>() != nullptr; }

} // namespace

void MenuController::Awake() { Instance = this; }

void MenuController::Start() { StartRoutine(startUp()); }

Routine MenuController::startUp() {
    AndroidNavigationBar::Of(GetEngine()).setNavigationBarState(AndroidNavigationBar::States::Visible);
    Application& application = GetEngine().GetApplication();
    application.TargetFrameRate = 180;
    application.Sleep = SleepTimeout::NeverSleep;
    if (fader) {
        // A zero duration covers the view at once; half a second later the cover fades away over
        // 0.3 s.
        fader->Show(0.0f);
    }
    co_await WaitForSeconds{0.5f};
    if (fader) {
        fader->Hide(0.3f);
    }
}

void MenuController::Update() {
    if (GetEngine().GetInput().GetKeyDown(Key::Back)) {
        // Handled before the countdown, so a press in the very frame in which the window runs out
        // still counts as the second.
        checkBacks();
    }
    exitBuf -= GetEngine().GetTime().DeltaTime();
    if (exitBuf < 0.0f) {
        clearExit();
    }
}

void MenuController::openScreen(UIScreen* uiScreen) {
    if (!uiScreen) {
        Log::Warning("openScreen: no screen given; nothing opens");
        return;
    }
    // Pushed before the object is active, so a back press during the fade already aims at this
    // screen.
    openedScreensStack.emplace_back(uiScreen);
    if (HasAnimator(*uiScreen)) {
        uiScreen->GetGameObject().SetActive(true);
    } else {
        StartRoutine(fadeSwitch(uiScreen, true));
    }
}

void MenuController::closeScreen() {
    if (openedScreensStack.empty()) {
        return;
    }
    Ref<UIScreen> screen = openedScreensStack.back();
    openedScreensStack.pop_back();
    // An entry whose screen is gone is simply dropped, and this call closes nothing else.
    if (!screen) {
        return;
    }
    // The screen is already off the stack while it is asked; a refusal puts it back on top.
    if (!screen->CanClose()) {
        openedScreensStack.push_back(screen);
        return;
    }
    OnScreenClosed.Fire();
    if (auto* animator = screen->GetGameObject().GetComponent<Animator>()) {
        animator->SetTrigger(CloseAnimatorTrigger);
    } else {
        StartRoutine(fadeSwitch(screen, false));
    }
}

// Waits as long as the cover takes to appear, so that the object is switched behind it. The screen
// is tested after the wait, since it may have gone by then.
Routine MenuController::fadeSwitch(Ref<UIScreen> screen, bool activate) {
    if (fader) {
        fader->BlockInput();
        fader->Show(fadeDuration);
    }
    co_await WaitForSeconds{fadeDuration};
    if (screen) {
        screen->GetGameObject().SetActive(activate);
    }
    if (fader) {
        fader->Hide(fadeDuration);
        // Touches pass again as the fade-out begins, not when it ends.
        fader->UnblockInput();
    }
}

void MenuController::checkBacks() {
    if (openedScreensStack.empty()) {
        tryExit();
    } else {
        closeScreen();
    }
}

void MenuController::tryExit() {
    const int previous = exitCount;
    exitBuf = ExitWindow;
    exitCount = previous + 1;
    // The first request shows the hint, and a second within the window quits: presses at 0 and 0.8
    // s quit, while presses at 0 and 1.2 s show the hint twice.
    if (previous == 0) {
        if (InfoPopup::Instance) {
            InfoPopup::Instance->show(tapTwiceToExitMessage, true);
        }
        return;
    }
    Log::Message("EXIT APP");
    GetEngine().Quit();
}

void MenuController::clearExit() {
    exitBuf = 0.0f;
    exitCount = 0;
}

void MenuController::calibration() { openScreen(calibrationTutorial); }
void MenuController::openSavePanel() { openScreen(savePopup); }
void MenuController::openClipBoard() { openScreen(clipboard); }
void MenuController::openLocalization() { openScreen(localization); }
