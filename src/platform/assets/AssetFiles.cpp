#include "platform/assets/AssetFiles.h"

#include <cstdio>
#include <memory>

namespace Platform {

std::filesystem::path AssetFiles::DefaultDirectory() {
#ifdef SPIRIT_INSTALLED_ASSET_DIR
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed = program.parent_path() / SPIRIT_INSTALLED_ASSET_DIR;
    if (!error && std::filesystem::is_directory(installed, error)) {
        return installed.lexically_normal();
    }
#endif
#ifdef SPIRIT_ASSET_DIR
    return SPIRIT_ASSET_DIR;
#else
    return "assets";
#endif
}

// C's stdio rather than a file stream: on the web, streams would add a good part of the
// page's download for this one use.
std::optional<std::string> AssetFiles::ReadText(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
        text.append(buffer, read);
    }
    if (std::ferror(in.get())) {
        return std::nullopt;
    }
    return text;
}

} // namespace Platform
