/*
 * Steps through UTF-8 text by code point and replaces malformed bytes. The Sanitize functions
 * share Clean, differing in the control characters they let through, and Clean asks SequenceLength
 * whether a well-formed sequence starts at the current byte. Next and Previous do no such check:
 * they just skip continuation bytes. Length and OffsetOf walk the text with Next, so their cost
 * grows with its length.
 */
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of a well-formed sequence at text[i], or 0.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    // The smallest code point that needs this many bytes. A lower one is an overlong form and is
    // refused: C0 80 decodes to 0, below 0x80.
    uint32_t min = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; without this check the loop
    // would read past it.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c)) {
            return 0;
        }
        code = (code << 6) | (c & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

enum class Controls { Keep, Drop, KeepLineFeeds };

bool Kept(unsigned char c, Controls controls) {
    const bool control = c < 0x20 || c == 0x7F;
    return !control || controls == Controls::Keep || (controls == Controls::KeepLineFeeds && c == '\n');
}

Sanitized Clean(std::string_view text, Controls controls) {
    Sanitized result;
    std::string& out = result.text;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            result.malformed = true;
            // Skipping one byte, not the length the lead promised, keeps what follows a broken
            // sequence: E2 82 41 gives two replacement characters and then "A".
            ++i;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length > 1 || Kept(lead, controls)) {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return result;
}

} // namespace

size_t Next(std::string_view text, size_t offset) {
    if (offset >= text.size()) {
        return text.size();
    }
    ++offset;
    while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) {
        ++offset;
    }
    return offset;
}

size_t Previous(std::string_view text, size_t offset) {
    if (offset == 0) {
        return 0;
    }
    // In "a" followed by a two-byte character, offset 3 steps to 2, a continuation byte, and the
    // loop then backs up to 1.
    offset = std::min(offset, text.size()) - 1;
    while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) {
        --offset;
    }
    return offset;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i = Next(text, i)) {
        ++count;
    }
    return count;
}

size_t OffsetOf(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t k = 0; k < count && offset < text.size(); ++k) {
        offset = Next(text, offset);
    }
    return offset;
}

Sanitized Sanitize(std::string_view text) { return Clean(text, Controls::Keep); }

Sanitized SanitizeLine(std::string_view text) { return Clean(text, Controls::Drop); }

Sanitized SanitizeText(std::string_view text) { return Clean(text, Controls::KeepLineFeeds); }

} // namespace Platform::Utf8
