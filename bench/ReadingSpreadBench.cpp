// The sensing of one frame with the reading's spread: the queue's mean of a noisy phone, then
// the standard deviation of each angle over the last second of means, at the app's usual 60
// and its highest 180 frames a second (a second then holds three times as many means).
#include "platform/core/Engine.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/CalibrationManager.h"
#include "sensing/ReadingSpread.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace Platform;

void SpreadFrame(benchmark::State& state, bool spread) {
    const float frame = 1.0f / static_cast<float>(state.range(0));
    Engine engine;
    engine.Build([&] {
        GameObject& level = engine.CreateObject("Level");
        level.AddComponent<CalibrationManager>();
        level.AddComponent<AccelerometerQueue>();
        if (spread) {
            level.AddComponent<ReadingSpread>();
        }
    });
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0.0f, 0.01f);
    const auto tick = [&] {
        engine.GetInput().PushSample({{noise(random), -0.06f + noise(random), -0.998f}, frame});
        engine.Tick(frame);
    };
    for (int i = 0; i < 400; ++i) {
        tick(); // a full window and a full second of means
    }
    for (auto _ : state) {
        tick();
    }
    benchmark::DoNotOptimize(ReadingSpread::Spread(AngleType::Center));
}

void BM_SensingFrame(benchmark::State& state) { SpreadFrame(state, false); }
void BM_SensingFrameWithSpread(benchmark::State& state) { SpreadFrame(state, true); }

} // namespace

BENCHMARK(BM_SensingFrame)->Arg(60)->Arg(180);
BENCHMARK(BM_SensingFrameWithSpread)->Arg(60)->Arg(180);
