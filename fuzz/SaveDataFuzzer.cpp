/*
 * Reads the input as saved data, then writes it, reads it back and writes it again.
 */
#include "FuzzSupport.h"

#include "records/SaveData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool damaged = false;
    const std::optional<SaveData> list = SaveData::FromText(text, damaged);
    if (list) {
        // What was read writes out, reads back whole, and writes out the same again.
        const std::string again = list->ToText();
        bool damagedAgain = false;
        const std::optional<SaveData> reread = SaveData::FromText(again, damagedAgain);
        // The first reading may have found damage, but the text written from it must not show any.
        // Comparing the two written texts avoids comparing the records field by field.
        Fuzz::Check(reread.has_value() && !damagedAgain, "a written list reads back whole");
        Fuzz::Check(reread->ToText() == again, "a written list reads back the same");
    }
    return 0;
}
