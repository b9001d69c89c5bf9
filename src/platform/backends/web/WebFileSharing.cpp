/*
 * Hands a file to the page's script and turns the number it answers into a ShareOutcome.
 */
#include "platform/backends/web/WebFileSharing.h"

#include <emscripten.h>

namespace {

// 1: offered to the share sheet, 2: downloaded, 0: neither could be started.
EM_JS(int, js_share_file, (const char* name, const char* type, const char* bytes, int length), {
    return SpiritWeb.platform.shareFile(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + length));
});

} // namespace

namespace Platform {

ShareOutcome WebFileSharing::Share(const SharedFile& file) {
    // The contents travel with their length and may hold zero bytes; name and type end at their
    // first. The page gets its own copy through slice.
    switch (js_share_file(file.name.c_str(), file.mimeType.c_str(), file.contents.data(),
                          static_cast<int>(file.contents.size()))) {
    case 1:
        return ShareOutcome::HandedOver("share");
    case 2:
        return ShareOutcome::HandedOver("downloads");
    default:
        return ShareOutcome::Failed("the browser took no file");
    }
}

} // namespace Platform
