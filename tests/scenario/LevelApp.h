#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/SettingsStore.h"
#include "platform/math/Vector.h"
#include "platform/sensors/ConstantSource.h"

#include <memory>
#include <string>
#include <string_view>

// The whole app in this process, as the headless runner builds it: a 1080 × 2400 phone at
// 420 dpi, frames of 1/60 s, a phone held still in one pose that sends 100 samples a second.
// Everything is static per process, so each test builds its own LevelApp.
class LevelApp {
public:
    // A fresh memory store unless one is given.
    explicit LevelApp(Platform::Vector3 pose = {0, 0, -1}, std::unique_ptr<Platform::SettingsStore> store = {});

    // Runs until the level scene is there and its bubbles receive forces (they start half a
    // second after it loads), then for `settle` seconds more.
    void Start(double settle = 1.0);
    void Run(double seconds) { backend.RunFor(seconds); }
    void Step() { backend.Step(); }
    void SetPose(Platform::Vector3 gravity) { phone.SetGravity(gravity); }
    // A screen of width × height pixels with the platform's safe area; the whole screen when
    // the safe area is empty.
    void SetScreen(int width, int height, Platform::Rect safeArea = {});
    // Adds the renderer, which lets text be measured; nothing is drawn.
    void Measure();

    // The object named child under the object named group; fails the test when either is absent.
    Platform::GameObject& Object(std::string_view group, std::string_view child) const;
    // The bubble of "HorizontalVial", "VerticalVial", "RoundVial" or "LargeRoundVial".
    Platform::GameObject& Bubble(std::string_view group) const;
    // Its vial: the tube or the round vial that the bubble is a child of.
    Platform::GameObject& Vial(std::string_view group) const;
    // The text of a readout in a group, such as "VerticalReadout" of "VerticalVial".
    std::string Readout(std::string_view group, std::string_view readout) const;
    // A finger down on the centre of the control's rectangle in one frame and up in the next.
    void Tap(std::string_view control);

    Platform::Engine engine;
    Platform::ConstantSource phone;
    Platform::HeadlessBackend backend;
};
