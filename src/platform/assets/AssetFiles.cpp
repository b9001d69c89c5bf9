#include "platform/assets/AssetFiles.h"

#include <fstream>
#include <sstream>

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

std::optional<std::string> AssetFiles::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

} // namespace Platform
