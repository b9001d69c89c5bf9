#include "platform/backends/web/WebBackend.h"

#include "platform/backends/web/WebCanvas.h"
#include "platform/render/Renderer.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Platform {

namespace {

// A frame longer than this (a hidden page, a debugger) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;
constexpr float kDpiPerPixelRatio = 160.0f;
// After a frame that drew nothing the next comes this much later, as the native window waits.
constexpr double kRestFrameMs = 1000.0 / 30.0;
// Each event the page queued is this many numbers: kind, then three values.
constexpr int kEventSize = 4;
constexpr int kMaxEvents = 64;

enum EventKind { kPointer = 1, kKey = 2, kFocus = 3, kText = 4, kComposition = 5 };

// clang-format off
// [width, height, pixel ratio, safe left, top, right, bottom (device pixels), full screen]
EM_JS(void, js_screen, (double* out), { SpiritWeb.screen(HEAPF64.subarray(out >> 3, (out >> 3) + 8)); });
EM_JS(int, js_events, (double* out, int max), {
    return SpiritWeb.input.drain(HEAPF64.subarray(out >> 3, (out >> 3) + max * 4));
});
EM_JS(void, js_take_text, (char* out, int bytes), { SpiritWeb.input.takeText(HEAPU8.subarray(out, out + bytes)); });
EM_JS(int, js_keyboard, (int shown), { SpiritWeb.keyboard.request(shown !== 0); return SpiritWeb.keyboard.shown ? 1 : 0; });
EM_JS(void, js_quit, (), { SpiritWeb.platform.quit(); });
EM_JS(void, js_full_screen, (int on), { SpiritWeb.platform.fullScreen(on !== 0); });
EM_JS(void, js_keep_awake, (int on), { SpiritWeb.platform.keepAwake(on !== 0); });
EM_JS(void, js_theme_color, (float r, float g, float b), { SpiritWeb.platform.themeColor(r, g, b); });
EM_JS(void, js_open_link, (const char* url), { SpiritWeb.platform.openLink(UTF8ToString(url)); });
EM_JS(void, js_copy_text, (const char* text), { SpiritWeb.platform.copyText(UTF8ToString(text)); });
EM_JS(void, js_tone, (float frequency, float seconds, float volume), { SpiritWeb.platform.tone(frequency, seconds, volume); });
EM_JS(void, js_vibrate, (int milliseconds), { SpiritWeb.platform.vibrate(milliseconds); });
EM_JS(void, js_frame_drawn, (), { SpiritWeb.frameDrawn(); });
EM_JS(void, js_language, (char* out, int max), { stringToUTF8(navigator.language || "", out, max); });
EM_JS(int, js_prefers_light, (), { return SpiritWeb.platform.prefersLight ? 1 : 0; });
EM_JS(void, js_color_scheme, (int light), { SpiritWeb.platform.colorScheme(light !== 0); });
EM_JS(int, js_page_hidden, (), { return document.hidden ? 1 : 0; });
// clang-format on

EM_BOOL OnAnimationFrame(double nowMs, void* backend) {
    static_cast<WebBackend*>(backend)->Frame(nowMs);
    return EM_FALSE; // each frame asks for the next itself
}

void OnRestTimer(void* backend) {
    // A hidden page gets no animation frames, which is what it should get: it waits for one.
    if (js_page_hidden() != 0) {
        emscripten_request_animation_frame(OnAnimationFrame, backend);
    } else {
        static_cast<WebBackend*>(backend)->Frame(emscripten_performance_now());
    }
}

} // namespace

WebBackend::WebBackend(Engine& engine_, Renderer& renderer_) : engine(engine_), renderer(renderer_) {
    std::array<char, 64> language{};
    js_language(language.data(), static_cast<int>(language.size()));
    engine.GetApplication().SystemLanguage = language.data();
}

WebBackend::~WebBackend() { renderer.SetCanvas(nullptr); }

void WebBackend::Start() {
    UpdateScreen();
    emscripten_request_animation_frame(OnAnimationFrame, this);
}

// Frames that draw follow the display's. At rest the page asks the browser for none (each
// would cost it a frame of its own), and the next tick comes after a thirtieth of a second:
// the sensor's readings wait in the page's queue, and that tick takes them all.
void WebBackend::RequestFrame(bool drew) {
    if (drew) {
        emscripten_request_animation_frame(OnAnimationFrame, this);
    } else {
        emscripten_set_timeout(OnRestTimer, kRestFrameMs, this);
    }
}

void WebBackend::UpdateScreen() {
    std::array<double, 8> page{};
    js_screen(page.data());
    Screen& screen = engine.GetScreen();
    screen.width = std::max(1, static_cast<int>(page[0]));
    screen.height = std::max(1, static_cast<int>(page[1]));
    screen.dpi = kDpiPerPixelRatio * static_cast<float>(page[2]);
    screen.orientation = screen.width > screen.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    const auto left = static_cast<float>(page[3]), top = static_cast<float>(page[4]);
    const auto right = static_cast<float>(page[5]), bottom = static_cast<float>(page[6]);
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    screen.safeArea = {left, bottom, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)};
    screen.fullScreen = page[7] != 0.0;
    if (!canvas) {
        canvas = WebCanvas::ForPage(screen.width, screen.height);
    } else if (canvas->Width() != screen.width || canvas->Height() != screen.height) {
        canvas->Resize(screen.width, screen.height);
    }
}

void WebBackend::DeliverEvents() {
    std::array<double, kEventSize * kMaxEvents> events{};
    int count = 0;
    // The page may hold more than one batch after a busy frame.
    while ((count = js_events(events.data(), kMaxEvents)) > 0) {
        for (int i = 0; i < count; ++i) {
            const double* e = &events[static_cast<size_t>(i * kEventSize)];
            switch (static_cast<int>(e[0])) {
            case kPointer: {
                const int id = static_cast<int>(e[1]) / 4;
                const auto phase = static_cast<PointerPhase>(static_cast<int>(e[1]) % 4);
                // The page counts y down from the top; the engine up from the bottom.
                const Vector2 at{static_cast<float>(e[2]),
                                 static_cast<float>(engine.GetScreen().height) - static_cast<float>(e[3])};
                engine.GetInput().PushPointer({id, phase, at});
                break;
            }
            case kKey:
                engine.GetInput().PushKeyDown(static_cast<Key>(static_cast<int>(e[1])));
                break;
            case kFocus:
                engine.SetFocus(e[1] != 0.0);
                break;
            case kText:
            case kComposition: {
                std::string text(static_cast<size_t>(e[1]), '\0');
                js_take_text(text.data(), static_cast<int>(text.size()));
                if (static_cast<int>(e[0]) == kText) {
                    engine.GetInput().PushText(text);
                } else {
                    engine.GetInput().PushComposition(text);
                }
                break;
            }
            default:
                break;
            }
        }
        if (count < kMaxEvents) {
            break;
        }
    }
}

// The page's keyboard follows the app's text fields, and the app learns whether it shows.
void WebBackend::FollowKeyboardRequest() {
    Input& state = engine.GetInput();
    state.SetKeyboardVisible(js_keyboard(state.KeyboardRequested() ? 1 : 0) != 0);
}

// What the app asked of the device: full screen (also the Hidden bar state), the page's cards in
// the app's colour scheme, the display kept awake (a wake lock), the status bar's colour as the
// page's theme colour, links in new tabs, tones through the page's Web Audio and vibration pulses
// where the browser has them.
void WebBackend::FollowApplication() {
    Application& app = engine.GetApplication();
    const bool wantFullScreen = app.FullScreen || app.Bars.HidesEverything();
    if (wantFullScreen != fullScreen) {
        fullScreen = wantFullScreen;
        js_full_screen(fullScreen ? 1 : 0);
    }
    if (app.ShownColorScheme != shownScheme) {
        shownScheme = app.ShownColorScheme;
        js_color_scheme(shownScheme == ColorScheme::Light ? 1 : 0);
    }
    if (app.Sleep != sleep) {
        sleep = app.Sleep;
        js_keep_awake(sleep == SleepTimeout::NeverSleep ? 1 : 0);
    }
    // Until the app picks a colour the page keeps the manifest's.
    if (app.Bars.statusBarColor != statusBarColor) {
        statusBarColor = app.Bars.statusBarColor;
        const uint32_t argb = statusBarColor;
        const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
        js_theme_color(channel(16), channel(8), channel(0));
    }
    for (const std::string& url : app.TakeUrls()) {
        js_open_link(url.c_str());
    }
    for (const std::string& text : app.TakeCopies()) {
        js_copy_text(text.c_str());
    }
    for (const FeedbackRequest& request : engine.GetFeedback().Take()) {
        if (request.kind == FeedbackRequest::Kind::Tone) {
            js_tone(request.tone.frequency, request.tone.seconds, request.tone.volume);
        } else {
            js_vibrate(request.milliseconds);
        }
    }
}

void WebBackend::Frame(double nowMs) {
    if (ended) {
        return;
    }
    // The browser's frames come at the display's rate; a lower target skips some.
    const int target = engine.GetApplication().TargetFrameRate;
    constexpr double kEarlyMs = 2.0; // frames arrive a little early or late
    if (target > 0 && lastMs >= 0 && nowMs - lastMs < 1000.0 / target - kEarlyMs) {
        RequestFrame(true);
        return;
    }
    const double seconds = lastMs < 0 ? 0.0 : std::clamp((nowMs - lastMs) / 1000.0, 0.0, kMaxFrameSeconds);
    lastMs = nowMs;
    UpdateScreen();
    FollowKeyboardRequest();
    DeliverEvents();
    engine.GetApplication().SystemColorScheme = js_prefers_light() != 0 ? ColorScheme::Light : ColorScheme::Dark;
    if (source) {
        source->AdvanceInto(seconds, engine.GetInput());
    }
    if (beforeFrame) {
        beforeFrame();
    }
    renderer.SetCanvas(canvas.get());
    engine.Tick(static_cast<float>(seconds));
    if (!drawnOnce) {
        drawnOnce = true;
        js_frame_drawn();
    }
    FollowApplication();
    if (engine.QuitRequested()) {
        ended = true;
        engine.NotifyQuit();
        js_quit();
        return;
    }
    RequestFrame(!renderer.FrameDamage().empty());
}

} // namespace Platform
