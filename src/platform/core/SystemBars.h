#pragma once

#include <cstdint>

namespace Platform {

// The phone's status and navigation bars as the app last asked for them, in Android's terms:
// window flags, system-interface visibility bits and ARGB colours. Backends show what they can:
// natively the "fullscreen" visibility bit makes the window full screen and colours do nothing;
// the web sets its theme colour; headless only records.
struct SystemBars {
    static constexpr int VisibilityFullscreen = 0x4;

    int windowFlags = 0;
    int systemUiVisibility = 0;
    uint32_t statusBarColor = 0xFF000000u;
    uint32_t navigationBarColor = 0xFF000000u;
    // Counts every request, so a backend can tell that something was sent again.
    long requests = 0;

    void SetFlags(int flags, int mask) {
        windowFlags = (windowFlags & ~mask) | (flags & mask);
        ++requests;
    }
    void SetSystemUiVisibility(int bits) {
        systemUiVisibility = bits;
        ++requests;
    }
    void SetStatusBarColor(int argb) {
        statusBarColor = static_cast<uint32_t>(argb);
        ++requests;
    }
    void SetNavigationBarColor(int argb) {
        navigationBarColor = static_cast<uint32_t>(argb);
        ++requests;
    }
    bool HidesEverything() const { return (systemUiVisibility & VisibilityFullscreen) != 0; }
};

} // namespace Platform
