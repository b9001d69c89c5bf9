/*
 * Sends each line to a single replaceable sink, which SetSink never leaves empty.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform::Log {

namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Sink& CurrentSink() {
    // Built on first use, so logging also works during static initialisation.
    static Sink sink = WriteToStderr;
    return sink;
}

} // namespace

void Message(std::string_view text) { CurrentSink()(LogLevel::Message, text); }
void Warning(std::string_view text) { CurrentSink()(LogLevel::Warning, text); }
void Error(std::string_view text) { CurrentSink()(LogLevel::Error, text); }

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

} // namespace Platform::Log
