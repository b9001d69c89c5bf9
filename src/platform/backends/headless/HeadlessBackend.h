#pragma once

#include "platform/core/Engine.h"
#include "platform/sensors/AccelerometerSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class CairoCanvas;
class Renderer;

// Drives the engine without a window: every frame lasts exactly 1/fps seconds, samples come
// from the given source, and a hook may inject pointer and key events before each tick. With
// a renderer attached, frames are drawn into an offscreen canvas of the screen's size: only
// those a screenshot was asked for, or every frame.
class HeadlessBackend {
public:
    using FrameHook = std::function<void(Engine&, double frameStartSeconds)>;
    enum class DrawMode { OnScreenshot, EveryFrame };

    HeadlessBackend(Engine& engine, int fps, AccelerometerSource* source = nullptr);
    ~HeadlessBackend();

    void AttachRenderer(Renderer& renderer, DrawMode mode = DrawMode::OnScreenshot);
    // Writes the next frame that runs as a PNG file (a hook before that frame may ask too).
    // Without an attached renderer the request is refused with a log line.
    void RequestScreenshot(std::string path);
    // Called with each path and whether writing it worked.
    void SetScreenshotHook(std::function<void(const std::string& path, bool written)> hook) {
        screenshotHook = std::move(hook);
    }
    // The canvas of the last drawn frame; nullptr before the first.
    CairoCanvas* FrameCanvas() const { return canvas.get(); }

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
    bool PrepareCanvas();
    void WriteScreenshots();

    Engine& engine;
    int fps;
    AccelerometerSource* source;
    FrameHook beforeFrame;
    FrameHook afterFrame;
    long framesRun = 0;
    Renderer* renderer = nullptr;
    DrawMode drawMode = DrawMode::OnScreenshot;
    std::unique_ptr<CairoCanvas> canvas;
    std::unique_ptr<CairoCanvas> measuring; // text is measured even in frames not drawn
    std::vector<std::string> screenshots;   // for the next frame
    std::function<void(const std::string&, bool)> screenshotHook;
};

} // namespace Platform
