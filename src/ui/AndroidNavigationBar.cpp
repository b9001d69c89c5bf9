/*
 * Turns a navigation bar state into window flags and visibility bits and sends them, with the two
 * bar colours, to the engine's system bars. A state change recomputes both numbers, and the
 * request methods drop a number equal to the stored one. What remains is queued for the end of the
 * frame, where the steps read the members, so after several changes in one frame each step sends
 * the last value.
 */
#include "ui/AndroidNavigationBar.h"

#include "platform/core/Engine.h"

#include <utility>

AndroidNavigationBar& AndroidNavigationBar::Of(Platform::Engine& engine) {
    if (auto* bar = engine.GetModule<AndroidNavigationBar>()) {
        return *bar;
    }
    return engine.AddModule<AndroidNavigationBar>(engine);
}

AndroidNavigationBar::AndroidNavigationBar(Platform::Engine& engine_) : engine(engine_) {
    // The Unknown state gives 0 for both numbers, which equals their initial values, so this
    // queues nothing and only the colours are sent.
    applyState();
    applyColors();
}

void AndroidNavigationBar::setNavigationBarState(States value) {
    if (value == state) {
        return;
    }
    state = value;
    applyState();
}

void AndroidNavigationBar::applyState() {
    int visibility = 0;
    int windowFlags = 0;
    switch (state) {
    case States::Unknown:
        break;
    case States::Visible:
        visibility = LayoutStable;
        isNavigationBarTranslucent = false;
        break;
    case States::VisibleOverContent:
        visibility = LayoutStable | LayoutHideNavigation;
        isNavigationBarTranslucent = false;
        break;
    case States::TranslucentOverContent:
        visibility = LayoutStable | LayoutHideNavigation;
        windowFlags = WINDOW_FLAG_TRANSLUCENT_NAVIGATION;
        isNavigationBarTranslucent = true;
        break;
    case States::Hidden:
        visibility = ImmersiveSticky | Fullscreen | HideNavigation;
        // Hidden leaves isNavigationBarTranslucent as the previous states set it: hiding after
        // TranslucentOverContent keeps the translucent flag, hiding after Visible gives 0.
        windowFlags = isNavigationBarTranslucent ? WINDOW_FLAG_TRANSLUCENT_NAVIGATION : 0;
        break;
    }
    engine.GetApplication().FullScreen = false;
    requestFlags(windowFlags);
    requestSystemUiVisibility(visibility);
}

void AndroidNavigationBar::applyColors() {
    runOnUiThread([this](Platform::SystemBars& bars) {
        // The cast keeps the 32 bits: 0xFF000000 is passed as -16777216.
        bars.SetStatusBarColor(static_cast<int>(statusBarColor));
        bars.SetNavigationBarColor(static_cast<int>(navigationBarColor));
    });
}

void AndroidNavigationBar::requestFlags(int value) {
    if (value == flags) {
        return;
    }
    flags = value;
    runOnUiThread([this](Platform::SystemBars& bars) { bars.SetFlags(flags, -1); });
}

void AndroidNavigationBar::requestSystemUiVisibility(int value) {
    if (value == systemUiVisibility) {
        return;
    }
    systemUiVisibility = value;
    runOnUiThread([this](Platform::SystemBars& bars) { bars.SetSystemUiVisibility(systemUiVisibility); });
}

// We have one thread: the platform's interface work runs at the end of the frame instead.
void AndroidNavigationBar::runOnUiThread(std::function<void(Platform::SystemBars&)> step) {
    engine.RunAtEndOfFrame([this, step = std::move(step)] { step(engine.GetApplication().Bars); });
}
