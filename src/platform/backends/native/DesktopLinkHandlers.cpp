/*
 * Collects link schemes by scanning the desktop's MIME tables as plain text. Schemes builds the
 * list of tables from the environment, the user's folders before the shared ones, and SchemesIn
 * reads them line by line and merges what they name.
 */
#include "platform/backends/native/DesktopLinkHandlers.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace Platform {

namespace {

// A variable that is set but empty counts as unset.
std::filesystem::path FromEnvironment(const char* variable, const std::filesystem::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::filesystem::path(value) : fallback;
}

std::vector<std::filesystem::path> DataDirs() {
    const char* home = std::getenv("HOME");
    const std::filesystem::path homeDir = home && *home ? home : ".";
    std::vector<std::filesystem::path> dirs{FromEnvironment("XDG_DATA_HOME", homeDir / ".local" / "share")};
    const char* shared = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(shared && *shared ? shared : "/usr/local/share:/usr/share");
    // Empty entries are skipped, so "/a::/b" gives two folders and not a path relative to the
    // working folder.
    for (std::string dir; std::getline(list, dir, ':');) {
        if (!dir.empty()) {
            dirs.emplace_back(dir);
        }
    }
    return dirs;
}

} // namespace

std::vector<std::string> DesktopLinkHandlers::Schemes() {
    const char* home = std::getenv("HOME");
    const std::filesystem::path homeDir = home && *home ? home : ".";
    std::vector<std::filesystem::path> tables{FromEnvironment("XDG_CONFIG_HOME", homeDir / ".config") /
                                              "mimeapps.list"};
    for (const auto& dir : DataDirs()) {
        tables.push_back(dir / "applications" / "mimeapps.list");
        tables.push_back(dir / "applications" / "mimeinfo.cache");
    }
    return SchemesIn(tables);
}

std::vector<std::string> DesktopLinkHandlers::SchemesIn(const std::vector<std::filesystem::path>& tables) {
    constexpr std::string_view prefix = "x-scheme-handler/";
    std::vector<std::string> schemes;
    for (const auto& table : tables) {
        std::ifstream in(table);
        // Reset for each table, so a removed section ending one file does not hide the next one's
        // lines.
        bool removed = false; // mimeapps.list's section of associations taken away
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with('[')) {
                removed = line.starts_with("[Removed Associations]");
                continue;
            }
            const size_t equals = line.find('=');
            // A line whose "=" is its last character names no handler.
            if (removed || !line.starts_with(prefix) || equals == std::string::npos || equals + 1 >= line.size()) {
                continue;
            }
            // In "x-scheme-handler/mailto=mail.desktop" the prefix is 17 long and "=" is at 23,
            // which leaves the 6 characters "mailto".
            schemes.push_back(line.substr(prefix.size(), equals - prefix.size()));
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(schemes.begin(), schemes.end());
    schemes.erase(std::unique(schemes.begin(), schemes.end()), schemes.end());
    return schemes;
}

} // namespace Platform
