/*
 * Parses the input as a locale file and, if it is accepted, checks its name and looks up one
 * entry.
 */
#include "FuzzSupport.h"

#include "platform/i18n/LocaleFile.h"

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    const auto file = LocaleFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "xx");
    if (file) {
        Fuzz::Check(!file->Name().empty(), "a locale has a name");
        // The result does not matter, only that the lookup returns.
        file->Find("Table", "Entry");
    }
    return 0;
}
