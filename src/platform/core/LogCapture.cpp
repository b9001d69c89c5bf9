/*
 * Installs itself as the log sink for its lifetime and then puts the previous sink back, so nested
 * captures must end in reverse order.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

namespace Platform {

LogCapture::LogCapture()
    : previous(Log::SetSink([this](LogLevel level, std::string_view text) {
          // The view may not outlive the call, so the text is copied.
          entries.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.text == text; }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.text.find(text) != std::string::npos; });
}

} // namespace Platform
