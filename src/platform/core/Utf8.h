#pragma once

#include <string>
#include <string_view>

namespace Platform::Utf8 {

// Byte offsets of code point boundaries; text is assumed valid (see Sanitize).
size_t Next(std::string_view text, size_t offset);
size_t Previous(std::string_view text, size_t offset);
size_t Length(std::string_view text);
// The offset after the first count code points (the size when there are fewer).
size_t OffsetOf(std::string_view text, size_t count);

struct Sanitized {
    std::string text;
    bool malformed = false; // a sequence was replaced
};

// Valid UTF-8: a malformed sequence becomes U+FFFD.
Sanitized Sanitize(std::string_view text);
// The same for one line: a control character (line feeds and tabs included) is dropped too.
Sanitized SanitizeLine(std::string_view text);
// The same for text of several lines: line feeds stay, every other control character goes.
Sanitized SanitizeText(std::string_view text);

} // namespace Platform::Utf8
