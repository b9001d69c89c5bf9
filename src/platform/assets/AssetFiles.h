#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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
    // The files in directory whose names end in extension, sorted; error says why it could
    // not be read.
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& directory, std::string_view extension,
                                                    std::error_code& error);

    // A file compiled into the program, by its path as ReadText and Files name it.
    struct EmbeddedFile {
        std::string_view path;
        std::string_view text;
    };
    // Files compiled in, which ReadText and Files give in place of the disk: the web page's
    // program has no file system. They must outlive every read.
    static void Embed(std::span<const EmbeddedFile> files) { embedded = files; }

private:
    static inline std::span<const EmbeddedFile> embedded;
};

} // namespace Platform
