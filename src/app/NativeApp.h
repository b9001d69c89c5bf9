#pragma once

#include <string>

namespace App {

struct NativeOptions {
    std::string demo; // empty: the app's own scene
};

// Runs the app in a window; returns the process exit status.
int RunNative(const NativeOptions& options);

} // namespace App
