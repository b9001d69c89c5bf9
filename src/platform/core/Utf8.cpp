#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

struct Sequence {
    size_t length = 0; // 0: malformed
    uint32_t code = 0;
};

// The well-formed sequence at text[i], if there is one.
Sequence SequenceAt(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t min = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
        return {1, lead};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return {};
    }
    if (i + length > text.size()) {
        return {};
    }
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(c)) {
            return {};
        }
        code = (code << 6) | (c & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? Sequence{} : Sequence{length, code};
}

// U+FDD0..U+FDEF and the last two of every plane: well-formed, but reserved for a program's
// internal use, and Cairo refuses a text with one in it (and then draws nothing again).
bool IsNoncharacter(uint32_t code) { return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE; }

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
        const Sequence sequence = SequenceAt(text, i);
        if (sequence.length == 0 || IsNoncharacter(sequence.code)) {
            out += "\xEF\xBF\xBD";
            result.malformed = true;
            i += std::max<size_t>(sequence.length, 1);
            continue;
        }
        if (sequence.length > 1 || Kept(static_cast<unsigned char>(text[i]), controls)) {
            out.append(text.substr(i, sequence.length));
        }
        i += sequence.length;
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
    // An offset past the end counts from the end, so an empty text never reads before itself.
    offset = std::min(offset, text.size());
    if (offset == 0) {
        return 0;
    }
    --offset;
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

std::string Quote(std::string_view text, size_t maxCodePoints) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out = "\"";
    size_t i = 0;
    for (size_t shown = 0; i < text.size() && shown < maxCodePoints; ++shown) {
        const Sequence sequence = SequenceAt(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (sequence.length == 0 || (sequence.length == 1 && (byte < 0x20 || byte == 0x7F))) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
            ++i;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            out += '\\';
        }
        out.append(text.substr(i, sequence.length));
        i += sequence.length;
    }
    return out + (i < text.size() ? "\"…" : "\"");
}

Sanitized SanitizeLine(std::string_view text) { return Clean(text, Controls::Drop); }

Sanitized SanitizeText(std::string_view text) { return Clean(text, Controls::KeepLineFeeds); }

} // namespace Platform::Utf8
