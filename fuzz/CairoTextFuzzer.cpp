/*
 * Draws fuzzed text at a fuzzed size, scale and position on a small offscreen canvas, then draws a
 * plain square and two block characters and reads pixels back. The first half may draw anything at
 * all; only the second half is checked.
 */
#include "FuzzSupport.h"

#include "platform/backends/native/CairoCanvas.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace Platform;

// Whatever text, size and transform come, the canvas keeps drawing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One canvas serves every input of the process, so state spoilt by one input would still show
    // in the next.
    static const std::unique_ptr<CairoCanvas> canvas = CairoCanvas::CreateOffscreen(16, 16);
    FuzzedDataProvider input(data, size);
    const float fontSize = input.ConsumeFloatingPoint<float>();
    const float scale = input.ConsumeFloatingPoint<float>();
    const float x = input.ConsumeFloatingPoint<float>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    canvas->Save();
    canvas->Scale(scale, scale);
    canvas->SetFont(fontSize, FontWeight::Bold);
    canvas->SetTextAlign(TextAlign::Center);
    canvas->FillText(text, x, 8);
    canvas->MeasureText(text);
    canvas->Restore();

    canvas->SetFillColor(Color{1, 0, 0, 1});
    canvas->FillRect(0, 0, 16, 16);
    Fuzz::Check(canvas->ReadPixel(8, 8).r > 0.9f, "the canvas still draws");
    // Black first: the red square would already pass the check below, which is meant to see only
    // the white blocks.
    canvas->SetFillColor(Color{0, 0, 0, 1});
    canvas->FillRect(0, 0, 16, 16);
    canvas->SetFont(12);
    canvas->SetFillColor(Color{1, 1, 1, 1});
    canvas->FillText("\xE2\x96\x88\xE2\x96\x88", 0, 14); // full blocks
    Fuzz::Check(canvas->ReadPixel(3, 10).r > 0.5f, "text still draws");
    return 0;
}
