#pragma once

#include <string>
#include <vector>

namespace App {

// A picture of the frame that runs at a time of simulated seconds.
struct ScreenshotRequest {
    double seconds = 0.0;
    std::string path;
};

struct HeadlessOptions {
    int fps = 60;
    double durationSeconds = 1.0;
    std::string demo; // empty: the app's own scene
    std::vector<ScreenshotRequest> screenshots;
};

// Runs the app without a window; returns the process exit status.
int RunHeadless(const HeadlessOptions& options);

} // namespace App
