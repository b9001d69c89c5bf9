/*
 * Runs the engine frame by frame on a simulated clock that counts frames instead of reading real
 * time. Step feeds the sensor source, calls the before hook, readies a canvas if this frame is to
 * be drawn, ticks the engine, writes pending screenshots and calls the after hook. The renderer
 * borrows both canvases from here, so it must outlive this object, whose destructor takes them
 * back.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace Platform {

HeadlessBackend::HeadlessBackend(Engine& engine_, int fps_, AccelerometerSource* source_)
    : engine(engine_), fps(fps_ > 0 ? fps_ : 60), source(source_) {
    // Frames here are exact, however long: every fixed step runs.
    engine.SetMaxFixedStepsPerFrame(0);
}

HeadlessBackend::~HeadlessBackend() {
    if (renderer) {
        renderer->SetCanvas(nullptr);
        renderer->SetMeasuringCanvas(nullptr);
    }
}

void HeadlessBackend::AttachRenderer(Renderer& value, DrawMode mode) {
    renderer = &value;
    drawMode = mode;
    // One pixel is enough, as this canvas serves for measuring and not for pictures.
    measuring = CairoCanvas::CreateOffscreen(1, 1);
    renderer->SetMeasuringCanvas(measuring.get());
}

void HeadlessBackend::RequestScreenshot(std::string path) {
    if (!renderer) {
        Log::Error("Screenshot " + path + " not taken: nothing is drawn without a renderer");
        return;
    }
    screenshots.push_back(std::move(path));
}

bool HeadlessBackend::PrepareCanvas() {
    if (!renderer) {
        return false;
    }
    const bool draw = drawMode == DrawMode::EveryFrame || !screenshots.empty();
    if (draw) {
        const Screen& screen = engine.GetScreen();
        if (!canvas || canvas->Width() != screen.width || canvas->Height() != screen.height) {
            canvas = CairoCanvas::CreateOffscreen(screen.width, screen.height);
        }
    }
    if (!screenshots.empty()) {
        // A picture is exactly the whole frame: redrawn in part, an antialiased edge under a
        // clip path may differ by a few units.
        renderer->DamageAll();
    }
    renderer->SetCanvas(draw ? canvas.get() : nullptr);
    return draw;
}

void HeadlessBackend::WriteScreenshots() {
    std::vector<std::string> paths;
    // Taken out first, so a screenshot requested from the hook waits for a later frame and does
    // not change the list being walked.
    paths.swap(screenshots);
    for (const std::string& path : paths) {
        const bool written = canvas->WritePng(path);
        if (written) {
            Log::Message("Screenshot written to " + path);
        }
        if (screenshotHook) {
            screenshotHook(path, written);
        }
    }
}

bool HeadlessBackend::Step() {
    if (engine.QuitRequested()) {
        return false;
    }
    const double start = Now();
    const double frame = 1.0 / fps;
    if (source) {
        source->AdvanceInto(frame, engine.GetInput());
    }
    if (beforeFrame) {
        beforeFrame(engine, start);
    }
    // This comes after the before hook, whose screenshot requests must count for this frame, and
    // before the tick that draws.
    const bool drawing = PrepareCanvas();
    engine.Tick(static_cast<float>(frame));
    ++framesRun;
    // A request made during the tick of an undrawn frame stays queued for the next one.
    if (drawing && !screenshots.empty()) {
        WriteScreenshots();
    }
    if (afterFrame) {
        afterFrame(engine, start);
    }
    return !engine.QuitRequested();
}

// Rounds to whole frames: at 60 fps, 0.5 seconds runs 30 frames and 0.01 seconds runs 1.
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
