#pragma once

#include "app/runner/Options.h"

namespace App {

// Runs the app without a window; returns the process exit status.
int RunHeadless(const Options& options);

} // namespace App
