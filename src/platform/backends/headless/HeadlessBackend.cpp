#include "platform/backends/headless/HeadlessBackend.h"

#include <cmath>

namespace Platform {

HeadlessBackend::HeadlessBackend(Engine& engine_, int fps_, AccelerometerSource* source_)
    : engine(engine_), fps(fps_ > 0 ? fps_ : 60), source(source_) {}

bool HeadlessBackend::Step() {
    if (engine.QuitRequested()) {
        return false;
    }
    const double start = Now();
    const double frame = 1.0 / fps;
    if (source) {
        samples.clear();
        source->Advance(frame, samples);
        for (const AccelerationSample& s : samples) {
            engine.GetInput().PushSample(s);
        }
    }
    if (beforeFrame) {
        beforeFrame(engine, start);
    }
    engine.Tick(static_cast<float>(frame));
    ++framesRun;
    if (afterFrame) {
        afterFrame(engine, start);
    }
    return !engine.QuitRequested();
}

long HeadlessBackend::RunFor(double seconds) { return RunFrames(std::lround(seconds * fps)); }

long HeadlessBackend::RunFrames(long count) {
    long ran = 0;
    while (ran < count && !engine.QuitRequested()) {
        Step();
        ++ran;
    }
    return ran;
}

} // namespace Platform
