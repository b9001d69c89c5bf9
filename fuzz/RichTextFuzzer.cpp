/*
 * Parses fuzzed markup into text runs, checks each run, and lays the runs out in a fuzzed width
 * with or without wrapping. Even empty markup must give a layout with a line.
 */
#include "FuzzSupport.h"

#include "platform/core/Utf8.h"
#include "platform/ui/RichTextMarkup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const float baseSize = input.ConsumeFloatingPointInRange(0.0f, 400.0f);
    // Unlike the base size, the width has no bounds here and may be negative or huge.
    const float maxWidth = input.ConsumeFloatingPoint<float>();
    const bool wrap = input.ConsumeBool();
    const std::string markup = input.ConsumeRemainingBytesAsString();
    const auto runs = UI::ParseRichText(markup, baseSize, FontWeight::Regular);
    for (const UI::TextRun& run : runs) {
        Fuzz::Check(run.sourceOffset <= markup.size(), "a run starts inside the markup");
        Fuzz::Check(std::isfinite(run.size), "a run's size is finite");
    }
    // Stands in for a font: each character counted is half the font size wide, so three at size 20
    // measure 30.
    const auto measure = [](std::string_view text, float fontSize, FontWeight) {
        return static_cast<float>(Utf8::Length(text)) * fontSize * 0.5f;
    };
    const UI::TextLayout layout = UI::TextLayout::Build(runs, measure, maxWidth, wrap, baseSize, 1.2f);
    Fuzz::Check(!layout.lines.empty(), "a layout has a line");
    return 0;
}
