#pragma once

#include "platform/core/Engine.h"
#include "platform/core/MemorySettingsStore.h"

#include <memory>

// The phone the benchmarks run the app on: 1080 × 2400 pixels at 420 dpi, all of it safe.
namespace Bench {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 2400;
inline constexpr float kFrame = 1.0f / 60;

inline void SetUpPhone(Platform::Engine& engine, std::unique_ptr<Platform::MemorySettingsStore> settings) {
    Platform::Screen& screen = engine.GetScreen();
    screen.width = kWidth;
    screen.height = kHeight;
    screen.dpi = 420.0f;
    screen.safeArea = {0, 0, kWidth, kHeight};
    engine.SetSettingsStore(std::move(settings));
}

// Settings that start the level in a layout (0: the large round vial, 1: the three vials).
inline std::unique_ptr<Platform::MemorySettingsStore> LayoutSettings(int layout) {
    auto settings = std::make_unique<Platform::MemorySettingsStore>();
    settings->SetInt("layoutIndex", layout);
    return settings;
}

} // namespace Bench
