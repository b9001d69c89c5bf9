/*
 * Implements the recording canvas's text output and the fixture's simulated finger. Each pointer
 * action queues one event and runs one frame, so its effects can be checked as soon as the call
 * returns.
 */
#include "UiTestSupport.h"

#include "platform/core/Utf8.h"

#include <sstream>

namespace UiTest {

using namespace Platform;

float RecordingCanvas::MeasureText(std::string_view text) {
    return static_cast<float>(Utf8::Length(text)) * fontSize * 0.5f;
}

std::vector<std::string> RecordingCanvas::Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        if (c.starts_with(prefix)) {
            out.push_back(c);
        }
    }
    return out;
}

// Default stream formatting drops trailing zeros and keeps six significant digits, so 10.0f is
// written as "10". Expected strings in tests depend on this.
std::string RecordingCanvas::Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void RecordingCanvas::Note(const char* what, float x, float y, float w, float h) {
    // Only the corner goes through the transform; the size is written as passed. At a scale of 2,
    // a Rect at 10,20 of 30 by 40 is noted as "Rect 20,40 30x40".
    const Vector2 corner = Map(x, y);
    calls.push_back(std::string(what) + " " + Number(corner.x) + "," + Number(corner.y) + " " + Number(w) + "x" +
                    Number(h));
}

UiFixture::UiFixture() {
    engine.GetScreen().width = 1080;
    engine.GetScreen().height = 1920;
    events = &engine.AddModule<UI::EventSystem>(engine);
    engine.Build([&] {
        canvas = &UI::DefaultControls::CreateCanvas(engine);
        root = &canvas->GetGameObject();
    });
}

void UiFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        engine.Tick(kFrame);
    }
}

void UiFixture::Press(Vector2 screen, int pointer) {
    engine.GetInput().PushPointer({pointer, PointerPhase::Down, screen});
    Frame();
}

void UiFixture::Move(Vector2 screen, int pointer) {
    engine.GetInput().PushPointer({pointer, PointerPhase::Move, screen});
    Frame();
}

void UiFixture::Release(Vector2 screen, int pointer) {
    engine.GetInput().PushPointer({pointer, PointerPhase::Up, screen});
    Frame();
}

void UiFixture::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void UiFixture::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Starts at 1 because the press already stands at from; the last step lands on to. With the
    // press and the release, a drag takes steps + 2 frames.
    for (int i = 1; i <= steps; ++i) {
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

} // namespace UiTest
