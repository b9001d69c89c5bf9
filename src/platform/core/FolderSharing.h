#pragma once

#include "platform/core/FileSharing.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// Writes shared files into one folder, never over a file that is there: a name already taken
// gets "-2", "-3" … before its extension. A file that could not be written whole is removed.
class FolderSharing : public FileSharing {
public:
    explicit FolderSharing(std::filesystem::path folder_) : folder(std::move(folder_)) {}

    ShareOutcome Share(const SharedFile& file) override;

    // The paths written since the last call, oldest first (the headless trace reports them).
    std::vector<std::string> TakeWritten() { return std::exchange(written, {}); }

private:
    std::filesystem::path folder;
    std::vector<std::string> written;
};

} // namespace Platform
