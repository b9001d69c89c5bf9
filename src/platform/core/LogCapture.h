#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace Platform {

// Records every log line while it lives, for tests that assert exact log texts.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries; }
    // How many lines equal text exactly.
    int Count(std::string_view text) const;
    // Whether any line contains text.
    bool Contains(std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
    Log::Sink previous;
};

} // namespace Platform
