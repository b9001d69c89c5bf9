// Measuring and drawing the texts a frame shows natively: a readout and a saved reading's note.
#include "platform/backends/native/CairoCanvas.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Platform;

constexpr float kReadoutPixels = 96.0f; // a readout's digits on a 420-dpi phone
constexpr float kNotePixels = 42.0f;    // a card's note there

const std::string kNote = "Shelf, left end: re-check after the glue sets. Полка 😀 棚 מדף رف";

// Every hundredth of a degree a readout shows: more texts than any cache keeps, so each is new.
std::vector<std::string> Readouts() {
    std::vector<std::string> texts;
    for (int hundredths = 0; hundredths <= 9000; ++hundredths) {
        const int fraction = hundredths % 100;
        texts.push_back(std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction) +
                        "°");
    }
    return texts;
}

enum class Steps { Measure, Draw, MeasureAndDraw };

// The texts one after another, as a frame shows them; argument 1: the same text every time
// (a readout that holds still), 0: a new one every time (a readout that moves).
void Run(benchmark::State& state, const std::vector<std::string>& texts, float pixels, Steps steps) {
    auto canvas = CairoCanvas::CreateOffscreen(1080, 400);
    canvas->SetFont(pixels, FontWeight::Medium);
    canvas->SetFillColor(Color::Hex(0xFFFFFF));
    const bool same = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts[same ? 0 : i++ % texts.size()];
        if (steps != Steps::Draw) {
            benchmark::DoNotOptimize(canvas->MeasureText(text));
        }
        if (steps != Steps::Measure) {
            canvas->FillText(text, 20, 200);
        }
    }
}

void BM_MeasureReadout(benchmark::State& state) { Run(state, Readouts(), kReadoutPixels, Steps::Measure); }
void BM_DrawReadout(benchmark::State& state) { Run(state, Readouts(), kReadoutPixels, Steps::Draw); }
void BM_MeasureAndDrawReadout(benchmark::State& state) {
    Run(state, Readouts(), kReadoutPixels, Steps::MeasureAndDraw);
}
void BM_MeasureNote(benchmark::State& state) { Run(state, {kNote}, kNotePixels, Steps::Measure); }
void BM_DrawNote(benchmark::State& state) { Run(state, {kNote}, kNotePixels, Steps::Draw); }

BENCHMARK(BM_MeasureReadout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawReadout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureAndDrawReadout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureNote)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawNote)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
