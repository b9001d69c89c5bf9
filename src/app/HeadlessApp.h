#pragma once

namespace App {

struct HeadlessOptions {
    int fps = 60;
    double durationSeconds = 1.0;
};

// Runs the app without a window; returns the process exit status.
int RunHeadless(const HeadlessOptions& options);

} // namespace App
