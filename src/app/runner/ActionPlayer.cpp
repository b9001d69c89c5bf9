/*
 * Turns script actions into pointer, key and text input pushed to the engine, or hands them to the
 * two callbacks. A control name is resolved to an active scene object, and then to the centre of
 * its rectangle, at the moment of each touch. Taps and drags outlast the frame they start in: what
 * is left of them waits in releaseNextFrame and drags until BeginFrame takes it on. BeginFrame
 * therefore has to run before the frame's Apply calls.
 */
#include "app/runner/ActionPlayer.h"

#include "app/runner/ControlNames.h"
#include "app/runner/RecordControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace App {

using namespace Platform;

namespace {

// Searches depth first, an object before its children, so the first match in tree order wins. An
// inactive object ends the search of its whole branch.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActive(object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* FindActive(const Engine& engine, std::string_view name) {
    for (const auto& root : engine.Roots()) {
        if (GameObject* found = FindActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The time is set first, since MoveDrags measures progress by it and drags started later in the
// frame take it as their start. Lifts come before the frame's new actions, so a control tapped in
// two successive frames gets Down, Up, Down, Up.
void ActionPlayer::BeginFrame(double frameStart) {
    now = frameStart;
    for (const std::string& control : releaseNextFrame) {
        Touch(control, false);
    }
    releaseNextFrame.clear();
    MoveDrags();
}

void ActionPlayer::Apply(const ScriptAction& action) {
    using Kind = ScriptAction::Kind;
    Input& input = engine.GetInput();
    switch (action.kind) {
    case Kind::Pose:
        if (onPose) {
            onPose(action);
        } else {
            Log::Warning("line " + std::to_string(action.line) + ": pose ignored here");
        }
        break;
    case Kind::Tap:
        Tap(action.argument);
        break;
    case Kind::Press:
        Touch(action.argument, true);
        break;
    case Kind::Release:
        Touch(action.argument, false);
        break;
    case Kind::Back:
        input.PushKeyDown(Key::Back);
        break;
    case Kind::Type:
        input.PushText(action.argument);
        break;
    case Kind::Screenshot:
        if (onScreenshot) {
            onScreenshot(action.argument);
        } else {
            Log::Warning("line " + std::to_string(action.line) + ": no screenshots here");
        }
        break;
    case Kind::Quit:
        engine.Quit();
        break;
    case Kind::Layout:
        Tap("layoutButton");
        break;
    case Kind::Drag:
        StartDrag(action);
        break;
    case Kind::Enter:
        input.PushKeyDown(Key::Enter);
        break;
    case Kind::Key:
        input.PushKeyDown(action.key);
        break;
    }
}

// Reports only the first bad name. It needs no running engine, so it tells whether a name is
// known, not whether its control is on screen. Other kinds are skipped: the argument of Type, for
// one, is free text.
std::string ActionPlayer::CheckControls(const Script& script) {
    using Kind = ScriptAction::Kind;
    for (const ScriptAction& action : script.actions) {
        const bool namesControl = action.kind == Kind::Tap || action.kind == Kind::Press ||
                                  action.kind == Kind::Release || action.kind == Kind::Drag;
        if (namesControl && action.argument != kScreenControl && !ControlNames().contains(action.argument) &&
            !ParseRecordControl(action.argument)) {
            return "line " + std::to_string(action.line) + ": no control is named " + Utf8::Quote(action.argument);
        }
    }
    return "";
}

std::vector<std::string> ActionPlayer::ControlsOnScreen() const {
    struct Found {
        std::string name;
        Vector2 centre;
    };
    std::vector<Found> found;
    std::vector<const GameObject*> seen;
    const UI::EventSystem* events = UI::EventSystem::Of(engine);
    for (const auto& [name, objectName] : ControlNames()) {
        GameObject* object = FindActive(engine, objectName);
        // Two names can share an object: "layout" and "layoutButton" do, and the map's order
        // brings "layout" first, so that is the name reported.
        if (!object || std::find(seen.begin(), seen.end(), object) != seen.end()) {
            continue;
        }
        seen.push_back(object);
        const Vector2 centre = UI::RectTransform::Of(*object).ScreenRect().Center();
        // A control under a screen or popup is not there for a finger, nor for a screen reader.
        const GameObject* hit = events ? events->Raycast(centre).Object.Get() : nullptr;
        // The hit may be an object inside the control, so descendants count as the control itself.
        // Without an event system nothing counts as reachable.
        if (hit && (hit == object || hit->IsChildOf(*object))) {
            found.push_back({name, centre});
        }
    }
    // Reading order: rows from the top, each from the left.
    constexpr float kRow = 8.0f; // pixels of height within which controls share a row
    // Rounding puts centres into fixed bands, which keeps the order consistent as a sort needs.
    // Heights 802 and 798 both give 100 and are ordered by x, while 790 gives 99 and comes later,
    // since larger y sorts first. Equal places keep the order of the names.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const float ay = std::round(a.centre.y / kRow), by = std::round(b.centre.y / kRow);
        return ay != by ? ay > by : a.centre.x < b.centre.x;
    });
    std::vector<std::string> names;
    for (Found& f : found) {
        names.push_back(std::move(f.name));
    }
    return names;
}

void ActionPlayer::StartDrag(const ScriptAction& action) {
    const std::optional<Vector2> centre = ControlCentre(action.argument);
    if (!centre) {
        return;
    }
    engine.GetInput().PushPointer({0, PointerPhase::Down, *centre});
    // The start is the current frame's time, so the finger first moves at the next BeginFrame.
    drags.push_back({*centre, action.delta, now, action.seconds});
}

void ActionPlayer::MoveDrags() {
    Input& input = engine.GetInput();
    std::erase_if(drags, [&](const Drag& drag) {
        // A drag of 0.5 s begun at 2.0 is halfway at 2.25; the cap at 1 keeps a late frame from
        // overshooting the end. A drag without a duration skips the division and finishes on its
        // first move.
        const double done = drag.seconds > 0.0 ? std::min(1.0, (now - drag.startTime) / drag.seconds) : 1.0;
        const Vector2 at = drag.from + drag.delta * static_cast<float>(done);
        input.PushPointer({0, PointerPhase::Move, at});
        if (done < 1.0) {
            return false;
        }
        input.PushPointer({0, PointerPhase::Up, at});
        return true;
    });
}

void ActionPlayer::Tap(const std::string& control) {
    Touch(control, true);
    releaseNextFrame.push_back(control); // the finger lifts in the next frame
}

void ActionPlayer::Touch(const std::string& control, bool down) {
    if (const std::optional<Vector2> centre = ControlCentre(control)) {
        engine.GetInput().PushPointer({0, down ? PointerPhase::Down : PointerPhase::Up, *centre});
    }
}

// A finger lands on the centre of the control's rectangle; whatever covers it gets it. A
// control that is not on screen now (no active object of its name) takes no touch.
GameObject* ActionPlayer::ControlObject(const std::string& control) const {
    const auto name = ControlNames().find(control);
    const std::optional<RecordControl> record = ParseRecordControl(control);
    return record                         ? FindRecordControl(engine, *record)
           : name == ControlNames().end() ? nullptr
                                          : FindActive(engine, name->second);
}

std::optional<Vector2> ActionPlayer::ControlCentre(const std::string& control) const {
    // This name needs no scene object: a 1080 by 1920 screen gives (540, 960).
    if (control == kScreenControl) {
        const Screen& screen = engine.GetScreen();
        return Vector2{static_cast<float>(screen.width), static_cast<float>(screen.height)} * 0.5f;
    }
    GameObject* object = ControlObject(control);
    if (!object) {
        Log::Warning("No control \"" + control + "\" on screen now; the touch lands nowhere");
        return std::nullopt;
    }
    return UI::RectTransform::Of(*object).ScreenRect().Center();
}

} // namespace App
