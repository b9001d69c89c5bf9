/*
 * Finds the asset directory and reads or lists the files in it, from disk or from the span given
 * to Embed. Once that span is not empty it replaces the disk for both reading and listing, with no
 * fallback for a path it lacks.
 */
#include "platform/assets/AssetFiles.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace Platform {

std::filesystem::path AssetFiles::DefaultDirectory() {
#ifdef SPIRIT_INSTALLED_ASSET_DIR
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed = program.parent_path() / SPIRIT_INSTALLED_ASSET_DIR;
    // When the link cannot be read, program is empty and installed would be relative to the
    // working directory, so error is tested first.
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
    if (!embedded.empty()) {
        const auto found = std::find_if(embedded.begin(), embedded.end(),
                                        [&file](const EmbeddedFile& e) { return e.path == file.string(); });
        return found == embedded.end() ? std::nullopt : std::optional<std::string>(found->text);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
        text.append(buffer, read);
    }
    // fread returns 0 both at the end and on a failure; this test keeps a partly read file from
    // passing as whole.
    if (std::ferror(in.get())) {
        return std::nullopt;
    }
    return text;
}

std::vector<std::filesystem::path> AssetFiles::Files(const std::filesystem::path& directory, std::string_view extension,
                                                     std::error_code& error) {
    std::vector<std::filesystem::path> files;
    if (!embedded.empty()) {
        error.clear();
        for (const EmbeddedFile& file : embedded) {
            const std::filesystem::path path(file.path);
            // Direct children alone match, as with the directory iterator below. The comparison is
            // by path elements, so "assets/" does not match the parent of "assets/a.txt".
            if (path.parent_path() == directory && path.extension() == extension) {
                files.push_back(path);
            }
        }
    } else {
        for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
            if (it->path().extension() == extension) {
                files.push_back(it->path());
            }
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Platform
