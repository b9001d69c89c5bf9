#pragma once

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

// Shared by the harnesses: a quiet log (the inputs are meant to be bad) and a check that
// stops the run with a message, which libFuzzer then keeps as a crash.
namespace Fuzz {

inline void QuietLog() {
    static const bool once = [] {
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace Fuzz
