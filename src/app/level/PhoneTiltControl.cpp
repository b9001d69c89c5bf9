#include "app/level/PhoneTiltControl.h"

#include "platform/core/Engine.h"
#include "platform/sensors/SimulatedPhone.h"
#include "platform/ui/EventSystem.h"
#include "services/DontDestroyOnLoad.h"

namespace App {

using namespace Platform;

namespace {
constexpr float kDegreesPerScreenWidth = 40.0f;
constexpr float kNudgeDegrees = 0.5f;

// From lying face up to the bottom edge, then round the phone: right, top, left, bottom.
int NextEdge(int edge) {
    constexpr int next[] = {3, 0, 1, 2}; // after top, right, bottom, left
    return edge == SimulatedPhone::FaceUp ? 2 : next[edge];
}
} // namespace

void AddPhoneTiltControl(Engine& engine, SimulatedPhone& phone) {
    engine.Build([&] {
        GameObject& tilt = engine.CreateObject("SimulatedPhone");
        tilt.AddComponent<PhoneTiltControl>().phone = &phone;
        tilt.AddComponent<Tovan::Utilities::DontDestroyOnLoad>();
    });
}

void PhoneTiltControl::Update() {
    if (!phone) {
        return;
    }
    FollowDrag();
    ApplyKeys();
}

void PhoneTiltControl::FollowDrag() {
    const Engine& engine = GetEngine();
    const UI::EventSystem* events = UI::EventSystem::Of(engine);
    const float degreesPerPixel = kDegreesPerScreenWidth / static_cast<float>(std::max(1, engine.GetScreen().width));
    for (const PointerEvent& e : engine.GetInput().PointerEvents()) {
        if (e.phase == PointerPhase::Down && dragPointer < 0 && !(events && events->Raycast(e.position).IsValid())) {
            dragPointer = e.pointerId;
            lastPosition = e.position;
        } else if (e.pointerId == dragPointer && e.phase == PointerPhase::Move) {
            const Vector2 delta = e.position - lastPosition;
            lastPosition = e.position;
            // Dragging up raises the top edge and dragging right the right edge, so the bubbles
            // follow the finger.
            phone->Nudge(delta.y * degreesPerPixel, delta.x * degreesPerPixel);
        } else if (e.pointerId == dragPointer) {
            dragPointer = -1;
        }
    }
}

void PhoneTiltControl::ApplyKeys() {
    const Input& input = GetEngine().GetInput();
    // Keys typed into a text field are the user's words, not moves of the phone.
    if (input.KeyboardRequested()) {
        return;
    }
    for (const Key key : input.KeysDown()) {
        switch (key) {
        case Key::Up:
            phone->Nudge(kNudgeDegrees, 0);
            break;
        case Key::Down:
            phone->Nudge(-kNudgeDegrees, 0);
            break;
        case Key::Left:
            phone->Nudge(0, -kNudgeDegrees);
            break;
        case Key::Right:
            phone->Nudge(0, kNudgeDegrees);
            break;
        case Key::L:
            phone->Level();
            break;
        case Key::T:
            phone->TurnRound();
            break;
        case Key::E:
            phone->StandOn(NextEdge(phone->Edge()));
            break;
        case Key::F:
            phone->StandOn(SimulatedPhone::FaceUp);
            break;
        default:
            break;
        }
    }
}

} // namespace App
