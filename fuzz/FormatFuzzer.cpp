/*
 * Formats a fuzzed non-negative number and checks the length of the text, then turns a fuzzed
 * description into a format and back.
 */
#include "FuzzSupport.h"

#include "sensing/Format.h"
#include "sensing/FormatFixed.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const float value = std::fabs(input.ConsumeFloatingPoint<float>());
    const int decimals = input.ConsumeIntegralInRange(0, 2);
    const std::string text = std::isfinite(value) ? FormatFixed(value, decimals) : "";
    // The largest float has 39 digits before the point; with the point and two decimals that makes
    // 42 characters.
    Fuzz::Check(text.size() < 64, "a number formats to a short text");
    const std::string desc = input.ConsumeRemainingBytesAsString();
    const std::string format = Format::DescriptionToFormat(desc);
    // An empty format is accepted as the answer for a description that has none.
    Fuzz::Check(format.empty() || Format::FormatToDescription(format) == desc, "formats and descriptions pair up");
    return 0;
}
