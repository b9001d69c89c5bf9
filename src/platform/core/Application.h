#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/FileSharing.h"
#include "platform/core/SystemBars.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class SleepTimeout { SystemSetting, NeverSleep };
// Whether the device's own interface is dark or light.
enum class ColorScheme { Dark, Light };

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
    // The device's language as the backend found it ("pl-PL", "pt_BR.UTF-8"); empty when unknown.
    std::string SystemLanguage;
    // The colour scheme the user chose for the device, as the backend found it (and keeps
    // following); dark where it cannot tell.
    ColorScheme SystemColorScheme = ColorScheme::Dark;
    // The scheme the app shows now, for what the platform draws around it (a web page's cards).
    ColorScheme ShownColorScheme = ColorScheme::Dark;
    // Link schemes beyond http and https that something on the device opens ("appstream"), as
    // the backend found them.
    std::vector<std::string> LinkSchemes;

    bool OpensScheme(std::string_view scheme) const {
        return std::find(LinkSchemes.begin(), LinkSchemes.end(), scheme) != LinkSchemes.end();
    }

    // Asks the platform to open a link in the browser or the app that handles it.
    void OpenUrl(std::string url) { urls.push_back(std::move(url)); }
    // Asks the platform to put text on the system clipboard.
    void CopyText(std::string text) { copies.push_back(std::move(text)); }
    // Where shared files go, as the backend set it up; null where there is no such place.
    std::shared_ptr<FileSharing> Sharing;
    // The local date and time now: the C library's local time (on the web the browser's time
    // zone), or FixedLocalTime when set (tests).
    std::optional<DateTime> FixedLocalTime;
    DateTime LocalNow() const { return FixedLocalTime ? *FixedLocalTime : DateTime::Local(std::time(nullptr)); }

    // The links asked for since the last call, for the backend.
    std::vector<std::string> TakeUrls() { return std::exchange(urls, {}); }
    // The texts to copy since the last call, oldest first, for the backend.
    std::vector<std::string> TakeCopies() { return std::exchange(copies, {}); }

private:
    std::vector<std::string> urls;
    std::vector<std::string> copies;
};

} // namespace Platform
