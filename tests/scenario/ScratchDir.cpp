/*
 * Lets mkdtemp write a unique name into pattern in place, then deletes the tree with errors
 * discarded, since a destructor must not throw.
 */
#include "ScratchDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spirit-scenario-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a folder from " + pattern);
    }
    path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
