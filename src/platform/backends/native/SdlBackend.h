#pragma once

#include "platform/backends/native/FrameClock.h"
#include "platform/backends/native/FramePacing.h"
#include "platform/backends/native/SdlFeedback.h"
#include "platform/core/Engine.h"
#include "platform/render/Color.h"
#include "platform/sensors/AccelerometerSource.h"

#include <memory>
#include <string>
#include <vector>

// SDL's types stay out of this header: what includes it need not see SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_WindowEvent;

namespace Platform {

class CairoCanvas;
class Renderer;
class SdlCanvas;
class SdlFrameTexture;
class SdlInput;

// How the window's frames are drawn.
enum class RenderPath {
    // Gpu where SDL's renderer is accelerated, otherwise Software: SDL's own software
    // renderer blits slower than Cairo composites.
    Automatic,
    // The SDL renderer blits the images (on the GPU where there is one); Cairo draws the rest.
    Gpu,
    // Cairo draws the whole frame in software, which is uploaded as one texture.
    Software,
};

struct SdlOptions {
    std::string title;
    // Window size in window coordinates; portrait like a phone.
    int width = 540;
    int height = 1200;
    bool vsync = true;
    // Software is also chosen whenever the GPU path cannot start.
    RenderPath renderPath = RenderPath::Automatic;
    // The frame loop's time and waits; nullptr: SDL's (tests bring a clock of their own).
    FrameClock* clock = nullptr;
};

// The native window. Implements for the engine:
//  - a resizable, HiDPI-aware SDL2 window; Screen gets the drawable size in pixels, the dpi,
//    the orientation (landscape when wider than high) and a safe area of the whole window;
//  - mouse (left button) and touch as pointers, keys (Escape is Key::Back), text input;
//  - focus changes (Engine::SetFocus) and quitting (Engine::NotifyQuit);
//  - the app's requests (Application): full screen when asked or when the system bars are
//    to hide everything, the screen saver held off while the display must never sleep,
//    links opened with the desktop's handler, frames paced to the target frame rate and never
//    faster than the display refreshes;
//  - the app's tones through SDL's audio, opened at the first one (SdlFeedback); vibration
//    pulses are left out, since a desktop has no motor;
//  - the mouse's back button is Key::Back too;
//  - drawing (presented with vsync when asked): on the GPU path into an SdlCanvas; on the
//    software path with Cairo into a surface of the drawable's size, which is uploaded to a
//    streaming texture. Where OpenGL runs in software (llvmpipe, softpipe, swrast; see
//    SoftwareGl.h), SDL's own software renderer on the window's surface presents instead;
//  - at rest (a frame that showed nothing new) the next frame comes a thirtieth of a second
//    after it began, or at once for input, and drains the samples that arrived (FramePacing.h).
// One call of RunFrame is one displayed frame, so a browser's animation frame could drive the
// same body.
class SdlBackend {
public:
    SdlBackend(Engine& engine, Renderer& renderer, SdlOptions options = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Where accelerometer samples come from; none leaves the engine without samples.
    void SetSource(AccelerometerSource* value) { source = value; }

    // Opens the window; false (with a log line) when SDL cannot.
    bool Open();
    // Events, one engine tick, present. False once the app is ending.
    bool RunFrame();
    // RunFrame until the app ends; the process exit status.
    int Run();

    // The path in use once open: Gpu or Software.
    RenderPath Path() const { return path; }
    // On the software path, the last presented frame as drawn (for checks and screenshots);
    // nullptr before the first and on the GPU path.
    CairoCanvas* FrameCanvas() const { return canvas.get(); }
    // One pixel of the last presented frame, for checks. On the GPU path it is read back from
    // the kept frame; where the renderer has no render targets, from the renderer, which keeps
    // the frame after presenting only on some drivers (the software renderer does).
    Color ReadFramePixel(int x, int y);
    // Frames that put something new on the window so far.
    long FramesPresented() const { return framesPresented; }

private:
    void PollEvents();
    // Starts and stops text input as text fields ask, and reports the keyboard's visibility.
    void FollowKeyboardRequest();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreen();
    // Makes the accelerated renderer, or SDL's software one on the window's surface where
    // OpenGL runs in software; sdlRenderer stays nullptr when neither starts.
    void CreateRenderer();
    void UseWindowSurface(const std::string& why);
    void ChoosePath();
    bool PrepareFrame();
    bool PrepareSoftwareFrame(const Screen& screen);
    // Puts the frame on the window if it changed (or the window needs it again); whether it did.
    bool Present();
    void FollowAppRequests();
    // Waits until the next frame is due.
    void PaceFrame(double frameStart, FrameOutcome outcome);
    // The display's refresh rate in Hz; 0 where SDL cannot tell it.
    int RefreshRate() const;
    void End();

    Engine& engine;
    Renderer& renderer;
    SdlOptions options;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<FrameClock> ownClock; // when the options bring none
    FrameClock& clock;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlFrameTexture> frameTexture; // the software path's
    bool exposed = false;                          // the window lost what it showed
    RenderPath path = RenderPath::Software;
    std::unique_ptr<CairoCanvas> canvas;
    std::unique_ptr<CairoCanvas> measuring; // text is measured between frames too
    std::unique_ptr<SdlCanvas> gpuCanvas;
    SdlFeedback feedback;
    AccelerometerSource* source = nullptr;
    double lastFrameStart = 0;
    long framesPresented = 0;
    bool quitting = false;
    bool fullScreen = false;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    bool textInputActive = false;
    bool ended = false;
};

} // namespace Platform
