/*
 * Runs the whole app on a headless backend with a simulated phone, so that a test can pose it, tap
 * it and read its texts. The constructor sets up the screen and the settings store and then builds
 * the scene; Start steps frames until the level is there, and the lookups and Tap work on the
 * objects found from then on. Bubble, Vial and Readout all go through Object, which throws when
 * something is absent.
 */
#include "LevelApp.h"

#include "app/scenes/Scenes.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Platform;

namespace {

constexpr int kFps = 60;
constexpr float kSamplesPerSecond = 100.0f;
// Past the launcher (a few frames) and the bubbles' half second of waiting.
constexpr double kUntilActive = 0.7;

} // namespace

// The backend takes the engine and the phone, so the header must go on declaring it after both:
// members are built in that order.
LevelApp::LevelApp(Vector3 pose, std::unique_ptr<SettingsStore> store)
    : phone(pose, kSamplesPerSecond), backend(engine, kFps, &phone) {
    Screen& screen = engine.GetScreen();
    screen.width = 1080;
    screen.height = 2400;
    screen.dpi = 420.0f;
    screen.safeArea = {0, 0, 1080, 2400};
    engine.SetSettingsStore(store ? std::move(store) : std::make_unique<MemorySettingsStore>());
    App::BuildScene(engine, "", {});
}

void LevelApp::SetScreen(int width, int height, Rect safeArea) {
    Screen& screen = engine.GetScreen();
    screen.width = width;
    screen.height = height;
    // One side that is not positive is enough to count as empty: {0, 0, 1080, 0} gives the whole
    // screen.
    const bool whole = !(safeArea.width > 0 && safeArea.height > 0);
    screen.safeArea = whole ? Rect{0, 0, static_cast<float>(width), static_cast<float>(height)} : safeArea;
}

void LevelApp::Measure() { backend.AttachRenderer(engine.AddModule<Renderer>(engine)); }

void LevelApp::Start(double settle) {
    for (int frame = 0; frame < kFps && !engine.Find("Board"); ++frame) {
        backend.Step();
    }
    // The assertion returns from Start alone; the calling test carries on after the failure.
    ASSERT_NE(engine.Find("Board"), nullptr) << "the level scene did not load within a second";
    backend.RunFor(kUntilActive + settle);
}

GameObject& LevelApp::Object(std::string_view group, std::string_view child) const {
    GameObject* parent = engine.Find(group);
    GameObject* found = parent ? parent->Find(child) : nullptr;
    // A reference cannot stand for nothing, so the failure is recorded with both names and the
    // throw leaves the caller.
    if (!found) {
        ADD_FAILURE() << "no " << child << " in " << group;
        throw std::runtime_error("missing scene object");
    }
    return *found;
}

GameObject& LevelApp::Bubble(std::string_view group) const { return Object(group, "Bubble"); }

GameObject& LevelApp::Vial(std::string_view group) const { return *Bubble(group).Parent(); }

std::string LevelApp::Readout(std::string_view group, std::string_view readout) const {
    const auto* text = Object(group, readout).GetComponent<TextRenderer>();
    return text ? text->GetText() : "(no text)";
}

void LevelApp::Tap(std::string_view control) {
    GameObject* object = engine.Find(control);
    ASSERT_NE(object, nullptr) << control;
    // Taken once, before the press, so the release lands on the same point even if the press moves
    // the control.
    const Vector2 centre = UI::RectTransform::Of(*object).ScreenRect().Center();
    engine.GetInput().PushPointer({0, PointerPhase::Down, centre});
    backend.Step();
    engine.GetInput().PushPointer({0, PointerPhase::Up, centre});
    backend.Step();
}
