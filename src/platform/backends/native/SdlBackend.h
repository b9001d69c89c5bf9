#pragma once

#include "platform/backends/native/SdlInput.h"
#include "platform/core/Engine.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Platform {

class CairoCanvas;
class Renderer;

struct SdlOptions {
    std::string title = "Spirit level";
    // Window size in window coordinates; portrait like a phone.
    int width = 540;
    int height = 1200;
    bool vsync = true;
};

// The native window. Implements for the engine:
//  - a resizable, HiDPI-aware SDL2 window; Screen gets the drawable size in pixels, the dpi,
//    the orientation (landscape when wider than high) and a safe area of the whole window;
//  - mouse (left button) and touch as pointers, keys (Escape is Key::Back), text input;
//  - focus changes (Engine::SetFocus) and quitting (Engine::NotifyQuit);
//  - drawing: the renderer draws each frame with Cairo into a surface of the drawable's size,
//    which is uploaded to a streaming texture and presented (with vsync when asked).
// One call of RunFrame is one displayed frame, so a browser's animation frame could drive the
// same body.
class SdlBackend {
public:
    SdlBackend(Engine& engine, Renderer& renderer, SdlOptions options = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window; false (with a log line) when SDL cannot.
    bool Open();
    // Events, one engine tick, present. False once the app is ending.
    bool RunFrame();
    // RunFrame until the app ends; the process exit status.
    int Run();

    // The last presented frame as drawn (for checks and screenshots); nullptr before the first.
    CairoCanvas* FrameCanvas() const { return canvas.get(); }

private:
    void PollEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreen();
    bool PrepareFrame();
    void Present();
    void End();

    Engine& engine;
    Renderer& renderer;
    SdlOptions options;
    SdlInput input;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::unique_ptr<CairoCanvas> canvas;
    Uint64 lastCounter = 0;
    bool quitting = false;
    bool ended = false;
};

} // namespace Platform
