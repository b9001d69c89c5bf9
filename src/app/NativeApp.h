#pragma once

#include "app/runner/Options.h"

namespace App {

// The simulated phone's sensor error in g, |b| ≈ 40 mg: face up on a level surface it reads
// about 1.3° vertical and -1.6° horizontal until it is calibrated.
inline constexpr Platform::Vector3 SimulatedBias{0.028f, -0.022f, 0.018f};

// Runs the app in a window; returns the process exit status.
int RunNative(const Options& options);

} // namespace App
