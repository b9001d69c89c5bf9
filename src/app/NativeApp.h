#pragma once

#include "app/runner/Options.h"
#include "platform/backends/native/FrameClock.h"
#include "platform/backends/native/IioAccelerometer.h"
#include "platform/backends/native/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/sensors/SimulatedPhone.h"

#include <memory>
#include <optional>

namespace App {

// The simulated phone's sensor error in g, |b| ≈ 40 mg: face up on a level surface it reads
// about 1.3° vertical and -1.6° horizontal until it is calibrated.
inline constexpr Platform::Vector3 SimulatedBias{0.028f, -0.022f, 0.018f};

// The app in a window: settings in SQLite, the machine's accelerometer or else a phone in
// software that dragging and the keys tilt, and the level's scene.
class NativeApp {
public:
    // clock: the window's frame loop time; nullptr: SDL's (tests bring a clock of their own).
    explicit NativeApp(const Options& options, Platform::FrameClock* clock = nullptr);

    // Opens the window and builds the scene: nothing when the app is up, else the exit status.
    std::optional<int> Start();
    // Starts and runs the app until it ends; the process exit status.
    int Run();

    Platform::Engine& GetEngine() { return engine; }
    Platform::SdlBackend& Window() { return *window; }
    // The phone in software, the source wherever the machine has no accelerometer.
    Platform::SimulatedPhone& Phone() { return phone; }
    bool UsesSimulatedPhone() const { return !sensor; }

private:
    Options options;
    Platform::Engine engine;
    std::unique_ptr<Platform::SdlBackend> window;
    std::unique_ptr<Platform::IioAccelerometer> sensor;
    // Read at 100 Hz with a little noise, and SimulatedBias off, as a real sensor out of the
    // box: enough for the calibration to matter.
    Platform::SimulatedPhone phone{100.0f, 0.0004f};
};

} // namespace App
