#pragma once

#include "platform/core/SystemBars.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class SleepTimeout { SystemSetting, NeverSleep };

// What the app asks of the device beyond drawing and input. Plain requests that the backend
// reads after each frame and carries out where it can; the headless backend only records them.
class Application {
public:
    // Frames per second the app would like; a backend's vsync still caps it. 0: the backend's own.
    int TargetFrameRate = 0;
    SleepTimeout Sleep = SleepTimeout::SystemSetting;
    // The window covers the whole display.
    bool FullScreen = false;
    SystemBars Bars;

    // Asks the platform to open a link in the browser or the app that handles it.
    void OpenUrl(std::string url) { urls.push_back(std::move(url)); }
    // The links asked for since the last call, for the backend.
    std::vector<std::string> TakeUrls() { return std::exchange(urls, {}); }

private:
    std::vector<std::string> urls;
};

} // namespace Platform
