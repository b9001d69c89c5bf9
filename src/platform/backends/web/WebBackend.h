#pragma once

#include "platform/core/Engine.h"
#include "platform/sensors/AccelerometerSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Renderer;
class WebCanvas;

// The browser page. Implements for the engine (the page's SpiritWeb glue does the DOM side):
//  - the browser's language as the system language;
//  - one Engine::Tick per requestAnimationFrame, the frame's time from the callback's clock;
//    after a frame that drew nothing, the next tick a thirtieth of a second later, with no
//    animation frame asked for;
//  - the page's canvas at the viewport's device pixels; Screen gets that size, a density of
//    160 dpi per CSS pixel ratio (a CSS pixel is about 1/160 in on phones), the safe area
//    from env(safe-area-inset-*) and whether the page is full screen;
//  - pointer events (touch, pen and mouse) as pointers, keys (Escape and the browser's back
//    are Key::Back), focus and visibility as Engine::SetFocus;
//  - text: while a text field asks for the keyboard a hidden text area has the page's focus,
//    so a phone shows its keyboard; what is typed there arrives as text in one stream with
//    the editing keys, and a composing keyboard's word as a composition until it commits;
//  - the Application's requests: full screen (and the Hidden bar state) as the page's full
//    screen, NeverSleep as a screen wake lock (taken again when the page shows), the status
//    bar's colour as the theme colour, links in new tabs, the target frame rate by skipping
//    animation frames;
//  - the app's tones as the page's Web Audio oscillator under a gain envelope (the audio
//    context starts at the first tap or key, as browsers allow no sound before one) and its
//    vibration pulses as navigator.vibrate where the browser has it;
//  - quitting (Engine::Quit) as a step back in the browser's history.
class WebBackend {
public:
    WebBackend(Engine& engine, Renderer& renderer);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Where accelerometer samples come from; may change between frames.
    void SetSource(AccelerometerSource* value) { source = value; }
    // Runs before each frame's tick, after the page's events are delivered.
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame = std::move(hook); }

    // Hands the frames to the browser's animation frames; returns at once.
    void Start();
    // One frame at the page's clock in milliseconds, which asks for the next one until the
    // app has quit.
    void Frame(double nowMs);

private:
    void RequestFrame(bool drew);
    void DeliverEvents();
    void FollowKeyboardRequest();
    void UpdateScreen();
    void FollowApplication();

    Engine& engine;
    Renderer& renderer;
    std::unique_ptr<WebCanvas> canvas;
    AccelerometerSource* source = nullptr;
    std::function<void()> beforeFrame;
    double lastMs = -1.0;
    bool drawnOnce = false;
    bool fullScreen = false;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    ColorScheme shownScheme = ColorScheme::Dark; // the page starts dark, as the app does
    uint32_t statusBarColor = SystemBars{}.statusBarColor;
    bool ended = false;
};

} // namespace Platform
