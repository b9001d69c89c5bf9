#pragma once

#include <string_view>
#include <vector>

namespace Platform {

// A text file's lines, as any editor writes them: ended by LF, CRLF or CR, with a UTF-8 byte
// order mark at the start skipped. The views point into the text.
class TextLines {
public:
    static std::vector<std::string_view> Split(std::string_view text);
};

} // namespace Platform
