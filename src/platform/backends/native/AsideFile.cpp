/*
 * Renames a file to a timestamped name that is still free, then takes its companions along under
 * the same new name. Numbered names are tried until one is free both for the file and for the
 * companions.
 */
#include "platform/backends/native/AsideFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::tm parts{};
    localtime_r(&now, &parts);
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// rename() that fails with EEXIST instead of replacing; link() and unlink() where the file
// system cannot do that atomically.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // link() fails with EEXIST when the target exists, so this way too never replaces a file.
    if (link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    return unlink(from.c_str()) == 0 ? 0 : errno;
}

// SQLite finds companions by name, so a stray one beside the new name would be taken for the moved
// file's. A failed check counts as taken.
bool IsFree(const std::string& name) {
    std::error_code ec;
    for (const char* suffix : kCompanions) {
        if (fs::exists(name + suffix, ec) || ec) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<fs::path> AsideFile::Move(const fs::path& file, std::string_view tag, std::error_code& ec) {
    const std::string base = file.string() + std::string(tag) + Timestamp();
    for (int n = 1; n < 10000; ++n) {
        // The names tried are base, base-2, base-3 and so on up to base-9999.
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (!IsFree(aside)) {
            continue;
        }
        const int error = RenameNoReplace(file, aside);
        // The name may have been taken since IsFree looked, so the next number is tried.
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            ec = std::error_code(error, std::generic_category());
            return std::nullopt;
        }
        for (const char* suffix : kCompanions) {
            // The result is ignored: a companion need not exist, and the main file has already
            // moved.
            RenameNoReplace(file.string() + suffix, aside + suffix);
        }
        return aside;
    }
    ec = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

} // namespace Platform
