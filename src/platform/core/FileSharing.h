#pragma once

#include <string>
#include <utility>

namespace Platform {

// A file the app hands to the user: exported readings, say.
struct SharedFile {
    std::string name;     // "readings.csv": a plain file name, no folders
    std::string mimeType; // "text/csv"
    std::string contents;
};

struct ShareOutcome {
    bool handedOver = false; // false: nothing was written or offered, error says why
    std::string where;       // the path written, or where the browser put it
    std::string error;

    static ShareOutcome HandedOver(std::string where) { return {true, std::move(where), {}}; }
    static ShareOutcome Failed(std::string error) { return {false, {}, std::move(error)}; }
};

// Where files the app shares go: natively into a folder, in the browser to the share sheet or
// the downloads. Called from the frame; a file is small, so handing it over does not stall it.
class FileSharing {
public:
    virtual ~FileSharing() = default;
    virtual ShareOutcome Share(const SharedFile& file) = 0;
};

} // namespace Platform
