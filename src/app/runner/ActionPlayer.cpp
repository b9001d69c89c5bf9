#include "app/runner/ActionPlayer.h"

#include "app/level/LevelInterface.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace App {

using namespace Platform;

void ActionPlayer::BeginFrame() {
    for (const std::string& control : releaseNextFrame) {
        Touch(control, false);
    }
    releaseNextFrame.clear();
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
    }
}

std::string ActionPlayer::CheckControls(const Script& script) {
    const auto& names = LevelControlNames();
    for (const ScriptAction& action : script.actions) {
        const bool namesControl = action.kind == ScriptAction::Kind::Tap || action.kind == ScriptAction::Kind::Press ||
                                  action.kind == ScriptAction::Kind::Release;
        if (namesControl && std::find(names.begin(), names.end(), action.argument) == names.end()) {
            return "line " + std::to_string(action.line) + ": no control is named \"" + action.argument + "\"";
        }
    }
    return "";
}

void ActionPlayer::Tap(const std::string& control) {
    Touch(control, true);
    releaseNextFrame.push_back(control); // the finger lifts in the next frame
}

void ActionPlayer::Touch(const std::string& control, bool down) {
    // A finger lands on the centre of the control's rectangle; whatever covers it gets it.
    GameObject* object = engine.Find(control);
    if (!object) {
        Log::Warning("No control \"" + control + "\" on screen now; the touch lands nowhere");
        return;
    }
    const Vector2 centre = UI::RectTransform::Of(*object).ScreenRect().Center();
    engine.GetInput().PushPointer({0, down ? PointerPhase::Down : PointerPhase::Up, centre});
}

} // namespace App
