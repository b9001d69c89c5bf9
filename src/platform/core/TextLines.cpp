/*
 * Cuts a text into views of its lines without copying, so the buffer behind text must outlive the
 * result.
 */
#include "platform/core/TextLines.h"

#include <algorithm>

namespace Platform {

std::vector<std::string_view> TextLines::Split(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        const bool crlf = text.substr(end).starts_with("\r\n");
        // The min covers a last line without an ending: for "ab", end is 2 and removing 3 bytes
        // would pass the end.
        text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
    }
    return lines;
}

} // namespace Platform
