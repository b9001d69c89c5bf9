#pragma once

#include "app/runner/Options.h"
#include "app/runner/Script.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class AccelerometerSource;
}

namespace App {

// The app without a window, driven by a sensor stream and a script of user actions, writing a
// trace and screenshots. Everything the command line names is checked before a frame runs.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Options options);
    ~HeadlessRunner();

    // The process exit status: 0 when everything ran and was written, 1 when an output could
    // not be written, 2 for bad input (with a message on stderr).
    int Run();

private:
    struct State;
    // Checks the inputs and outputs and builds the app; the exit status when that failed.
    std::optional<int> Prepare(std::string& error);
    std::optional<std::string> ReadInputs();
    // The replay, the simulated phone or the constant pose, before the sensor's error is added.
    Platform::AccelerometerSource& BaseSource();
    void CreateApp(Platform::AccelerometerSource& source);
    void BeforeFrame(double now);
    void AfterFrame();
    double RunSeconds() const;

    Options options;
    std::unique_ptr<State> state;
};

} // namespace App
