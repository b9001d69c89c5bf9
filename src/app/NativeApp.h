#pragma once

#include "app/runner/Options.h"

namespace App {

// Runs the app in a window; returns the process exit status.
int RunNative(const Options& options);

} // namespace App
