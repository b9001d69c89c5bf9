#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/i18n/LocalizedString.h"

#include <vector>

class Fader;
class UIScreen;

// The screen stack over the level: opens screens through their own animation or behind a
// fade to the cover, closes the newest on the back key unless it refuses, and with no screen
// open turns the back key into a two-press exit.
class MenuController : public Platform::Component {
public:
    static inline Platform::Ref<MenuController> Instance;
    static constexpr int CloseAnimatorTrigger = Platform::Animator::StringToHash("close");
    // Seconds within which a second exit request quits.
    static constexpr float ExitWindow = 1.0f;

    // Scene configuration.
    Fader* fader = nullptr;
    float fadeDuration = 0.2f; // each half of a fade switch, seconds
    Platform::LocalizedString tapTwiceToExitMessage;
    UIScreen* calibrationTutorial = nullptr;
    UIScreen* savePopup = nullptr;
    UIScreen* clipboard = nullptr;
    UIScreen* localization = nullptr;
    UIScreen* unitSelection = nullptr;
    UIScreen* formatSelection = nullptr;
    UIScreen* feedbackSelection = nullptr;
    UIScreen* themeSelection = nullptr;

    // Fired each time a close request is accepted, after the screen left the stack.
    Platform::CallbackList<> OnScreenClosed;
    // The open screens, the newest last.
    std::vector<Platform::Ref<UIScreen>> openedScreensStack;

    void openScreen(UIScreen* uiScreen);
    void closeScreen();
    void checkBacks();
    void tryExit();
    void clearExit();
    void calibration();
    void openSavePanel();
    void openClipBoard();
    void openLocalization();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Platform::Routine startUp();
    Platform::Routine fadeSwitch(Platform::Ref<UIScreen> screen, bool activate);

    float exitBuf = 0.0f;
    int exitCount = 0;
};
