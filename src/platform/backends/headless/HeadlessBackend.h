#pragma once

#include "platform/core/Engine.h"
#include "platform/sensors/AccelerometerSource.h"

#include <functional>

namespace Platform {

// Drives the engine without a window: every frame lasts exactly 1/fps seconds, samples come
// from the given source, and a hook may inject pointer and key events before each tick.
class HeadlessBackend {
public:
    using FrameHook = std::function<void(Engine&, double frameStartSeconds)>;

    HeadlessBackend(Engine& engine, int fps, AccelerometerSource* source = nullptr);

    void SetSource(AccelerometerSource* value) { source = value; }
    void SetBeforeFrame(FrameHook hook) { beforeFrame = std::move(hook); }
    void SetAfterFrame(FrameHook hook) { afterFrame = std::move(hook); }

    // Runs one frame; false once the app has asked to quit.
    bool Step();
    // Runs frames until `seconds` of simulated time have passed or the app quits; returns the
    // number of frames run.
    long RunFor(double seconds);
    long RunFrames(long count);

    double Now() const { return static_cast<double>(framesRun) / fps; }
    int Fps() const { return fps; }

private:
    Engine& engine;
    int fps;
    AccelerometerSource* source;
    FrameHook beforeFrame;
    FrameHook afterFrame;
    long framesRun = 0;
    std::vector<AccelerationSample> samples;
};

} // namespace Platform
