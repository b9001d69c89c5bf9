#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Files shipped with the app, under an asset directory that the app chooses: natively and in
// tests the source tree's assets/, on the web the directory the page preloads.
class AssetFiles {
public:
    // The build's asset directory (SPIRIT_ASSET_DIR), or "assets" beside the working directory.
    static std::filesystem::path DefaultDirectory();
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

} // namespace Platform
