#pragma once

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Message, Warning, Error };

// The debug log. Natively it goes to stderr; tests replace the sink to capture exact texts.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Installs a sink and returns the previous one; an empty sink restores stderr.
Sink SetSink(Sink sink);

} // namespace Log
} // namespace Platform
