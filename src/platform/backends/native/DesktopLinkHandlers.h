#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

// Which link schemes the desktop's applications open, from the freedesktop.org MIME tables
// (mimeinfo.cache and mimeapps.list under the XDG data and config folders): every
// "x-scheme-handler/<scheme>" with a handler named, outside removed associations. Read once at start; nothing is run.
class DesktopLinkHandlers {
public:
    static std::vector<std::string> Schemes();
    // The schemes named in the given tables, sorted, each once; missing files are skipped.
    static std::vector<std::string> SchemesIn(const std::vector<std::filesystem::path>& tables);
};

} // namespace Platform
