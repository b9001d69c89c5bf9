#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Files shipped with the app, under an asset directory that the app chooses: an installed
// program's own data folder, natively and in tests the source tree's assets/, on the web the
// directory the page preloads.
class AssetFiles {
public:
    // The installed assets (SPIRIT_INSTALLED_ASSET_DIR, relative to the running program's folder)
    // when they are there, else the build's asset directory (SPIRIT_ASSET_DIR), else "assets"
    // beside the working directory.
    static std::filesystem::path DefaultDirectory();
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

} // namespace Platform
