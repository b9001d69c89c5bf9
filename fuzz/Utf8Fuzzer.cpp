/*
 * Cleans fuzzed bytes into UTF-8, checks that a second cleaning finds nothing malformed, and then
 * moves through the text with offsets that must stay inside it.
 */
#include "FuzzSupport.h"

#include "platform/core/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Up to 65535 whatever the length of the text, so offsets past the end are tried too.
    const size_t offset = input.ConsumeIntegral<uint16_t>();
    const std::string raw = input.ConsumeRemainingBytesAsString();

    const Utf8::Sanitized clean = Utf8::Sanitize(raw);
    Fuzz::Check(!Utf8::Sanitize(clean.text).malformed, "Sanitize gives valid UTF-8");
    Fuzz::Check(!Utf8::Sanitize(Utf8::SanitizeLine(raw).text).malformed, "SanitizeLine gives valid UTF-8");
    const std::string_view text = clean.text;
    Fuzz::Check(Utf8::Previous(text, offset) <= std::min(offset, text.size()), "Previous stays inside");
    Fuzz::Check(Utf8::Next(text, offset) <= text.size(), "Next stays inside");
    Fuzz::Check(Utf8::OffsetOf(text, offset) <= text.size(), "OffsetOf stays inside");
    size_t back = text.size();
    // Each step must go back at least one byte: three ASCII letters take three steps, with count
    // at 0, 1 and 2. A step that stayed put would fail the check instead of looping forever.
    for (size_t count = 0; back > 0; ++count) {
        back = Utf8::Previous(text, back);
        Fuzz::Check(count < text.size(), "Previous reaches the start");
    }
    return 0;
}
