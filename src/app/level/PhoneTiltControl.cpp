#include "app/level/PhoneTiltControl.h"

#include "platform/core/Engine.h"
#include "platform/sensors/SimulatedPhone.h"
#include "platform/ui/EventSystem.h"

namespace App {

using namespace Platform;

namespace {
constexpr float kDegreesPerScreenWidth = 40.0f;
constexpr float kNudgeDegrees = 0.5f;
} // namespace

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
        case Key::Space:
            phone->Level();
            break;
        default:
            break;
        }
    }
}

} // namespace App
