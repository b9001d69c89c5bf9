#pragma once

#include "platform/core/EngineModule.h"

#include <cstdint>
#include <functional>

namespace Platform {
class Engine;
struct SystemBars;
} // namespace Platform

// The phone's navigation bar state and the colours of both system bars. Computes Android's
// window flags and system-interface visibility bits on the frame's thread and sends only
// changes; each send runs at the end of the frame and carries the latest requested values.
// One per engine (the app has one), made on first use.
class AndroidNavigationBar : public Platform::EngineModule {
public:
    enum class States { Unknown = 0, Visible = 1, VisibleOverContent = 2, TranslucentOverContent = 3, Hidden = 4 };

    static constexpr int WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x8000000;
    static constexpr int LayoutStable = 0x100;
    static constexpr int LayoutHideNavigation = 0x200;
    static constexpr int HideNavigation = 0x2;
    static constexpr int Fullscreen = 0x4;
    static constexpr int ImmersiveSticky = 0x1000;

    static AndroidNavigationBar& Of(Platform::Engine& engine);
    // First use: applies the initial state and sends both colours.
    explicit AndroidNavigationBar(Platform::Engine& engine);

    States navigationBarState() const { return state; }
    // A value equal to the stored one does nothing.
    void setNavigationBarState(States value);

    int flagsValue() const { return flags; }
    int systemUiVisibilityValue() const { return systemUiVisibility; }

private:
    void applyState();
    void applyColors();
    void requestFlags(int value);
    void requestSystemUiVisibility(int value);
    void runOnUiThread(std::function<void(Platform::SystemBars&)> step);

    Platform::Engine& engine;
    States state = States::Unknown;
    int flags = 0;
    int systemUiVisibility = 0;
    bool isNavigationBarTranslucent = false;
    uint32_t statusBarColor = 0xFF000000u;
    uint32_t navigationBarColor = 0xFF000000u;
};
