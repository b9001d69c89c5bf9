#pragma once

#include "app/runner/Options.h"
#include "app/runner/Script.h"

#include <memory>
#include <optional>
#include <string>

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
    bool Prepare(std::string& error);
    void BeforeFrame(double now);
    double RunSeconds() const;

    Options options;
    std::unique_ptr<State> state;
};

} // namespace App
