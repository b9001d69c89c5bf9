/*
 * Writes a shared file under the first free name in the folder. Share checks the name, then tries
 * numbered paths until WriteNew succeeds or fails for a reason other than a taken name. The last
 * error text is what the caller gets on failure.
 */
#include "platform/core/FolderSharing.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace Platform {

namespace {

// "readings.csv" stays as it is for 1 and becomes "readings-2.csv" for 2.
std::filesystem::path Numbered(const std::filesystem::path& folder, const std::filesystem::path& name, int n) {
    if (n == 1) {
        return folder / name;
    }
    return folder / (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
}

// Creates path only where nothing is: "x" makes fopen fail rather than truncate.
bool WriteNew(const std::filesystem::path& path, const std::string& contents, std::string& error, bool& taken) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        taken = errno == EEXIST;
        error = std::strerror(errno);
        return false;
    }
    const bool whole = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // Saved because fclose may change errno. fclose also flushes the buffer, so a full disk may
    // show only there, after a whole fwrite.
    const int writeErrno = errno;
    if (std::fclose(file) != 0 || !whole) {
        error = std::strerror(whole ? errno : writeErrno);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

} // namespace

ShareOutcome FolderSharing::Share(const SharedFile& file) {
    const std::filesystem::path name(file.name);
    if (file.name.empty() || name.has_parent_path() || name.filename() != name) {
        Log::Warning("Not writing a shared file named \"" + file.name + "\": not a plain file name");
        return ShareOutcome::Failed("not a plain file name");
    }
    // created is not read: if the folder could not be made, fopen fails below and its error is the
    // one reported.
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    std::string error;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path path = Numbered(folder, name, n);
        bool taken = false;
        if (WriteNew(path, file.contents, error, taken)) {
            Log::Message("Wrote " + path.string());
            written.push_back(path.string());
            return ShareOutcome::HandedOver(path.string());
        }
        if (!taken) {
            break;
        }
    }
    Log::Warning("Could not write " + (folder / name).string() + ": " + error);
    return ShareOutcome::Failed(error);
}

} // namespace Platform
