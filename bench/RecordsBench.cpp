// The saved readings with 10,000 records: writing the list (serialise and store), reading it
// back, and one frame of the clipboard scrolling through it.
#include "Phone.h"
#include "app/scenes/Scenes.h"
#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/Engine.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScrollRect.h"
#include "records/SaveData.h"
#include "ui/MenuController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

namespace {

using namespace Platform;

constexpr int kRecords = 10000;

SaveData ManyRecords() {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> angle(-90.0f, 90.0f);
    SaveData data;
    for (int i = 0; i < kRecords; ++i) {
        auto r = std::make_shared<MeasureRecord>();
        r->var1 = angle(random), r->var2 = angle(random), r->var3 = angle(random), r->rot = angle(random) + 90;
        r->day = 1 + i % 28, r->month = 1 + i % 12, r->year = 2024, r->hour = i % 24, r->minute = i % 60;
        r->text = "Shelf " + std::to_string(i) + ", \"left\" side";
        data.records.push_back(std::move(r));
    }
    return data;
}

// A store of each kind: 0 memory, 1 the native SQLite database (durable writes).
std::unique_ptr<SettingsStore> MakeStore(int kind, const std::filesystem::path& dir) {
    if (kind == 0) {
        return std::make_unique<MemorySettingsStore>();
    }
    std::filesystem::remove_all(dir);
    return std::make_unique<SqliteSettingsStore>(dir / "settings.db");
}

void BM_SaveRecords(benchmark::State& state) {
    const SaveData data = ManyRecords();
    const auto dir = std::filesystem::temp_directory_path() / "spirit-bench-save";
    auto store = MakeStore(static_cast<int>(state.range(0)), dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.Save(*store));
    }
    state.counters["bytes"] = static_cast<double>(data.ToText().size());
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadRecords(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "spirit-bench-load";
    auto store = MakeStore(static_cast<int>(state.range(0)), dir);
    ManyRecords().Save(*store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveData::Load(*store).records.size());
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The clipboard open on a 1080 × 2400 phone, scrolled a little further each frame from the top
// to the bottom of the 10,000 cards; with the argument 1 the frame is drawn too.
void BM_ClipboardScrollFrame(benchmark::State& state) {
    Engine engine;
    auto settings = std::make_unique<MemorySettingsStore>();
    ManyRecords().Save(*settings);
    Bench::SetUpPhone(engine, std::move(settings));
    Renderer& renderer = engine.AddModule<Renderer>(engine);
    std::unique_ptr<CairoCanvas> canvas;
    if (state.range(0) != 0) {
        canvas = CairoCanvas::CreateOffscreen(Bench::kWidth, Bench::kHeight);
        renderer.SetCanvas(canvas.get());
    }
    App::BuildScene(engine, "", {});
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Bench::kFrame);
        }
    };
    run(60);
    MenuController::Instance->openClipBoard();
    run(60);
    UI::ScrollRect* scroll = engine.Find("clipboard")->GetComponentInChildren<UI::ScrollRect>();
    float position = 1.0f;
    for (auto _ : state) {
        // About one card a frame: 10,000 frames from the top to the bottom.
        position = position <= 0.0f ? 1.0f : position - 1.0f / kRecords;
        scroll->SetVerticalNormalizedPosition(position);
        engine.Tick(1.0f / 60);
    }
}
BENCHMARK(BM_ClipboardScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
