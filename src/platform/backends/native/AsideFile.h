#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace Platform {

// Moves a damaged file (and SQLite's -wal and -shm companions, which belong to it) out of the
// way, to `file + tag + local time`, with a number added when that name is taken: an earlier
// copy is never replaced, however many come in one second.
class AsideFile {
public:
    // The new name, or nothing (with ec set) when the file could not be moved.
    static std::optional<std::filesystem::path> Move(const std::filesystem::path& file, std::string_view tag,
                                                     std::error_code& ec);
};

} // namespace Platform
