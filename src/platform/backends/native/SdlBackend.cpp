/*
 * Opens a window, decides how frames reach it and runs the loop that drives the engine. Open comes
 * first: it makes the window and SDL renderer, fills the engine's Screen and settles the render
 * path. Each RunFrame then handles events, passes on sensor samples, gives the renderer a canvas,
 * ticks the engine, presents what changed, carries out the app's requests and waits for the next
 * frame. The GPU path can give way to the software path at a new frame size, and does not come
 * back.
 */
#include "platform/backends/native/SdlBackend.h"

#include "platform/backends/native/CairoCanvas.h"
#include "platform/backends/native/SdlCanvas.h"
#include "platform/backends/native/SdlFrameTexture.h"
#include "platform/backends/native/SdlInput.h"
#include "platform/backends/native/SoftwareGl.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace Platform {

namespace {

// What SDL_GetDisplayDPI reports is often missing or made up on desktops; a phone-like
// density keeps density-independent sizes sane there.
constexpr float kDefaultDpi = 96.0f;
// A frame longer than this (a stall, a debugger) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;

// The GL context of an "opengl" or "opengles2" renderer is current once SDL made it.
bool RunsOnSoftwareGl(SDL_Renderer* renderer, std::string& glName) {
    SDL_RendererInfo info{};
    // Comparing six characters covers both "opengl" and "opengles2". For other drivers there is no
    // GL context to ask, and glName is left untouched.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this code needs no GL header or library of its own.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    glName = name ? reinterpret_cast<const char*>(name) : "";
    return IsSoftwareGlRenderer(glName);
}

// SDL picks a driver that draws nowhere when no display answers; only one asked for by name
// (tests, tools) may be used.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") {
        return false;
    }
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint can also come from the environment and may list several drivers, hence a search
    // instead of a comparison: "wayland,offscreen" counts as asking for "offscreen".
    return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

} // namespace

// The initialisers depend on the order of the members: options before ownClock, and ownClock
// before the clock reference that may bind to it. Measuring text needs a font context but no room
// to draw, so a 1 × 1 canvas is enough, and it is in place before the window opens.
SdlBackend::SdlBackend(Engine& engine_, Renderer& renderer_, SdlOptions options_)
    : engine(engine_), renderer(renderer_), options(std::move(options_)), input(std::make_unique<SdlInput>()),
      ownClock(options.clock ? nullptr : std::make_unique<SdlFrameClock>()),
      clock(options.clock ? *options.clock : *ownClock), measuring(CairoCanvas::CreateOffscreen(1, 1)) {
    renderer.SetMeasuringCanvas(measuring.get());
}

SdlBackend::~SdlBackend() {
    // The order matters: the engine hears of the end while the window still exists, the renderer
    // lets go of the canvases before they are destroyed, and the frame's textures go before the
    // SDL renderer they belong to.
    End();
    renderer.SetCanvas(nullptr);
    renderer.SetMeasuringCanvas(nullptr);
    canvas.reset();
    gpuCanvas.reset(); // its textures go with the renderer
    frameTexture.reset();
    if (sdlRenderer) {
        SDL_DestroyRenderer(sdlRenderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    if (FellBackToNoDisplay()) {
        Log::Error(std::string("The window cannot open: there is no display (SDL fell back to its \"") +
                   SDL_GetCurrentVideoDriver() +
                   "\" driver, which shows nothing); set DISPLAY or WAYLAND_DISPLAY, or name the driver in "
                   "SDL_VIDEODRIVER to use it anyway");
        // Failures before there is a window undo the video subsystem here, since the destructor
        // releases it only together with a window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("The window cannot open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    CreateRenderer();
    if (!sdlRenderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer) {
        Log::Error(std::string("The window cannot draw: ") + SDL_GetError());
        return false;
    }
    SDL_StopTextInput();     // until a text field asks for the keyboard
    SDL_EnableScreenSaver(); // SDL holds it off by default; the app decides (Application::Sleep)
    UpdateScreen();
    // Needs the screen size that UpdateScreen has just stored, because the GPU canvas is created
    // at that size.
    ChoosePath();
    // Starts the frame time here, so the time spent opening does not count towards the first
    // frame.
    lastFrameStart = clock.Now();
    return true;
}

// Asking the GL renderer its name costs a GL context, which is what loads LLVM under llvmpipe:
// the cheap hints come first.
void SdlBackend::CreateRenderer() {
    if (const std::optional<std::string> reason = SoftwareGlReason(ProbeGlHints(window))) {
        UseWindowSurface("OpenGL would run in software here (" + *reason + ")");
        return;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (std::string glName; sdlRenderer && RunsOnSoftwareGl(sdlRenderer, glName)) {
        // SDL allows one renderer per window, so this one must go before the software one can be
        // made.
        SDL_DestroyRenderer(sdlRenderer);
        UseWindowSurface("OpenGL runs in software here (" + glName + ")");
    }
}

void SdlBackend::UseWindowSurface(const std::string& why) {
    Log::Message(why + "; drawing on the window's own surface instead");
    // Left to itself SDL may put the window's surface on screen through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void SdlBackend::UpdateScreen() {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdlRenderer, &pixelW, &pixelH);
    // Both sizes are passed on because SDL gives mouse positions in window coordinates while the
    // app works in drawable pixels.
    input->SetGeometry(windowW, windowH, pixelW, pixelH);

    Screen& screen = engine.GetScreen();
    screen.width = pixelW;
    screen.height = pixelH;
    screen.safeArea = {0, 0, static_cast<float>(pixelW), static_cast<float>(pixelH)};
    // A square window counts as portrait.
    screen.orientation = pixelW > pixelH ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // A failed query, a non-finite value or anything under 50 falls back to the default. At 96
    // dpi, a window 540 units wide with 1080 drawable pixels then yields 96 × 1080 / 540 = 192.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !std::isfinite(dpi) || dpi < 50.0f) {
        dpi = kDefaultDpi;
    }
    // SDL reports the density of window coordinates; drawable pixels may be denser.
    screen.dpi = dpi * static_cast<float>(pixelW) / static_cast<float>(std::max(windowW, 1));
    const Uint32 flags = SDL_GetWindowFlags(window);
    screen.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        engine.SetFocus(false);
        break;
    // SDL sends this for each change of size, whether the user or the program caused it. Another
    // display can differ in density, so it takes the same path.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        UpdateScreen();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // Makes the next Present show the frame even if nothing in it changed.
        exposed = true;
        break;
    default:
        break;
    }
}

void SdlBackend::FollowKeyboardRequest() {
    Input& state = engine.GetInput();
    // SDL is called only when the request changes; textInputActive remembers what was last asked
    // of it.
    if (state.KeyboardRequested() != textInputActive) {
        textInputActive = state.KeyboardRequested();
        if (textInputActive) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    // A desktop has no on-screen keyboard that the user could close: there it counts as shown
    // while text is asked for.
    const bool onScreen = SDL_HasScreenKeyboardSupport() == SDL_TRUE;
    state.SetKeyboardVisible(onScreen ? SDL_IsScreenKeyboardShown(window) == SDL_TRUE : textInputActive);
}

void SdlBackend::PollEvents() {
    // Runs before the queue is read, so a text field that gained the keyboard in the last tick
    // already has text input on.
    FollowKeyboardRequest();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // Only noted here: the rest of the queue is still handled before RunFrame ends the
            // app.
            quitting = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            renderer.DamageAll(); // the kept frame's texture lost its pixels
            exposed = true;
        } else {
            input->Translate(event, engine.GetInput());
        }
    }
}

void SdlBackend::ChoosePath() {
    // The early returns below rely on this: software remains the path unless a GPU canvas could be
    // created.
    path = RenderPath::Software;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    const std::string name = info.name ? info.name : "unknown";
    if (options.renderPath == RenderPath::Software) {
        Log::Message("Drawing frames in software, as asked");
        return;
    }
    // Only the automatic choice insists on acceleration. Asking for Gpu by name tries the blitting
    // canvas on an unaccelerated renderer too.
    if (options.renderPath == RenderPath::Automatic && (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        Log::Message("SDL's " + name + " renderer is not accelerated; drawing frames in software");
        return;
    }
    const Screen& screen = engine.GetScreen();
    gpuCanvas = SdlCanvas::Create(sdlRenderer, screen.width, screen.height);
    if (!gpuCanvas) {
        Log::Warning("SDL's " + name + " renderer cannot blit the frame's images; drawing frames in software");
        return;
    }
    path = RenderPath::Gpu;
    Log::Message("Blitting images with SDL's " + name + " renderer");
}

// Runs before the engine's tick so that the renderer has its canvas by then. False means that the
// tick still happens but nothing is presented.
bool SdlBackend::PrepareFrame() {
    const Screen& screen = engine.GetScreen();
    if (screen.width <= 0 || screen.height <= 0) {
        renderer.SetCanvas(nullptr); // minimised
        return false;
    }
    if (path == RenderPath::Software) {
        return PrepareSoftwareFrame(screen);
    }
    if (!gpuCanvas->Resize(screen.width, screen.height)) {
        Log::Warning("No overlay at the new frame size; drawing frames in software");
        // The renderer must drop its pointer before the canvas behind it is destroyed.
        renderer.SetCanvas(nullptr);
        gpuCanvas.reset(); // its images stay drawable: Cairo draws them
        path = RenderPath::Software;
        return PrepareSoftwareFrame(screen);
    }
    gpuCanvas->BeginFrame();
    renderer.SetCanvas(gpuCanvas.get());
    return true;
}

bool SdlBackend::PrepareSoftwareFrame(const Screen& screen) {
    // The canvas is kept while the size stays the same, because only the damaged rectangles are
    // passed on for upload and display. A new size needs a new surface, and the renderer is
    // detached first so that it does not point at the old one.
    if (!canvas || canvas->Width() != screen.width || canvas->Height() != screen.height) {
        renderer.SetCanvas(nullptr);
        canvas = CairoCanvas::CreateOffscreen(screen.width, screen.height);
    }
    if (!frameTexture) {
        frameTexture = std::make_unique<SdlFrameTexture>(sdlRenderer);
    }
    renderer.SetCanvas(canvas.get());
    // When the texture cannot be fitted the frame is not presented, though the canvas is already
    // set for the tick.
    return frameTexture->Fit(screen.width, screen.height);
}

bool SdlBackend::Present() {
    const std::vector<PixelRect>& damage = renderer.FrameDamage();
    if (path == RenderPath::Gpu) {
        gpuCanvas->Finish();
    } else {
        frameTexture->Upload(canvas->Surface(), damage);
    }
    // An undamaged frame is skipped unless the window lost its contents. RunFrame then treats it
    // as a rest frame.
    if (damage.empty() && !exposed) {
        return false;
    }
    // What the window held before is undefined after a present, but on SDL's software renderer.
    if (path == RenderPath::Gpu) {
        gpuCanvas->Show();
    } else {
        frameTexture->Show(damage, exposed);
    }
    // Cleared only once the frame is shown. If a frame could not be prepared, as when minimised,
    // the request stays for a later one.
    exposed = false;
    SDL_RenderPresent(sdlRenderer);
    return true;
}

bool SdlBackend::RunFrame() {
    if (ended || !window) {
        return false;
    }
    PollEvents();
    if (quitting) {
        End();
        return false;
    }
    const double start = clock.Now();
    // A stall of 3 s counts as 0.25 s, and a clock that stepped back counts as 0, so the engine is
    // not given negative time.
    const double frame = std::clamp(start - lastFrameStart, 0.0, kMaxFrameSeconds);
    lastFrameStart = start;
    if (source) {
        // Samples go in before the tick, so this frame already reacts to them.
        source->AdvanceInto(frame, engine.GetInput());
    }
    const bool drawing = PrepareFrame();
    engine.Tick(static_cast<float>(frame));
    const bool presented = drawing && Present();
    // Follows the tick so that what the app asked for in it takes effect in the same frame, and
    // precedes the quit check so that a last link or copied text is still handled.
    FollowAppRequests();
    if (engine.QuitRequested()) {
        End();
        return false;
    }
    framesPresented += presented ? 1 : 0;
    PaceFrame(start, presented ? FrameOutcome::Presented : FrameOutcome::Rest);
    return true;
}

void SdlBackend::FollowAppRequests() {
    Application& app = engine.GetApplication();
    // Two separate wishes lead to full screen, so the window returns to normal only when neither
    // holds. SDL is called only when the combined answer changes.
    const bool wantFullScreen = app.FullScreen || app.Bars.HidesEverything();
    if (wantFullScreen != fullScreen) {
        fullScreen = wantFullScreen;
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (app.Sleep != sleep) {
        sleep = app.Sleep;
        if (sleep == SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    for (const std::string& url : app.TakeUrls()) {
        // A link or copy that fails is logged and the loop goes on with the next.
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        }
    }
    for (const std::string& text : app.TakeCopies()) {
        if (SDL_SetClipboardText(text.c_str()) != 0) {
            Log::Warning(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
        }
    }
    for (const FeedbackRequest& request : engine.GetFeedback().Take()) {
        feedback.Play(request);
    }
}

// Nothing new on screen needs no frames at the display's rate: input ends the wait of a rest frame.
void SdlBackend::PaceFrame(double frameStart, FrameOutcome outcome) {
    // Counted from the start of the frame, so time already spent shortens the wait: a rest frame
    // due after 33 ms that took 10 ms waits about 23 ms. After an overrun the remaining time is
    // negative.
    const double due = frameStart + FrameInterval(outcome, engine.GetApplication().TargetFrameRate, RefreshRate());
    clock.Wait(due - clock.Now(), outcome == FrameOutcome::Rest ? WakeOn::Input : WakeOn::Timeout);
}

int SdlBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    // A failed query gives 0, which FrameInterval receives in place of a rate.
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

Color SdlBackend::ReadFramePixel(int x, int y) {
    if (path == RenderPath::Software) {
        return canvas ? canvas->ReadPixel(x, y) : Color{0, 0, 0, 0};
    }
    Uint32 argb = 0;
    const SDL_Rect pixel{x, y, 1, 1};
    SDL_Texture* kept = gpuCanvas ? gpuCanvas->FrameTexture() : nullptr;
    if (kept) {
        // Reading needs the kept frame as the render target. The window is made the target again
        // straight after, whether or not the read succeeded.
        SDL_SetRenderTarget(sdlRenderer, kept);
    }
    const int read = SDL_RenderReadPixels(sdlRenderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    if (kept) {
        SDL_SetRenderTarget(sdlRenderer, nullptr);
    }
    if (read != 0) {
        return {0, 0, 0, 0};
    }
    // Picks one byte and scales it to 0 to 1: from 0xFF336699, shift 16 gives 0x33 = 51, and 51 /
    // 255 = 0.2.
    const auto channel = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f}; // the window is opaque
}

int SdlBackend::Run() {
    while (RunFrame()) {
    }
    return 0;
}

// Both the loop and the destructor call this. The flag lets the engine be notified only once, and
// is set before the call so that RunFrame already refuses to run; without a window there is
// nothing to end.
void SdlBackend::End() {
    if (!ended && window) {
        ended = true;
        engine.NotifyQuit();
    }
}

} // namespace Platform
