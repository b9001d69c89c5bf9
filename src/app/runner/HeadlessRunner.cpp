#include "app/runner/HeadlessRunner.h"

#include "app/Scenes.h"
#include "app/runner/ControlNames.h"
#include "app/runner/RecordControls.h"
#include "app/runner/Trace.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"
#include "platform/sensors/ReplaySource.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace App {

using namespace Platform;

// A finger moving from a control's centre in even steps, one a frame.
struct Drag {
    Vector2 from;
    Vector2 delta;
    double startTime = 0.0;
    double seconds = 0.0;
};

struct HeadlessRunner::State {
    Engine engine;
    Renderer* renderer = nullptr;
    std::optional<ConstantSource> pose;
    std::optional<ReplaySource> replay;
    std::optional<Script> script;
    std::optional<Trace> trace;
    std::unique_ptr<HeadlessBackend> backend;
    size_t nextAction = 0;
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    std::vector<std::string> releaseNextFrame;
    std::vector<Drag> drags;
    bool failedOutput = false;
};

namespace {

std::optional<Script> ReadScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    std::optional<Script> script = Script::Parse(in, error);
    if (!script) {
        return std::nullopt;
    }
    using Kind = ScriptAction::Kind;
    for (const ScriptAction& action : script->actions) {
        const bool namesControl = action.kind == Kind::Tap || action.kind == Kind::Press ||
                                  action.kind == Kind::Release || action.kind == Kind::Drag;
        if (namesControl && !ControlNames().contains(action.argument) && !RecordRemoveIndex(action.argument)) {
            error = "line " + std::to_string(action.line) + ": no control is named \"" + action.argument + "\"";
            return std::nullopt;
        }
    }
    return script;
}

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

HeadlessRunner::HeadlessRunner(Options options_) : options(std::move(options_)), state(std::make_unique<State>()) {}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::Prepare(std::string& error) {
    if (options.script) {
        state->script = ReadScript(*options.script, error);
        if (!state->script) {
            error = options.script->string() + ": " + error;
            return false;
        }
    }
    AccelerometerSource* source = nullptr;
    if (options.replay) {
        std::ifstream in(*options.replay);
        state->replay = ReplaySource::Parse(in, error);
        if (!state->replay) {
            error = options.replay->string() + ": " + error;
            return false;
        }
        source = &*state->replay;
    } else {
        source = &state->pose.emplace(options.pose, options.rateHz);
    }
    if (options.trace) {
        state->trace.emplace(options.trace->string());
        if (!state->trace->IsOpen()) {
            error = "cannot write the trace " + options.trace->string();
            return false;
        }
    }

    Engine& engine = state->engine;
    Screen& screen = engine.GetScreen();
    screen.width = options.width;
    screen.height = options.height;
    screen.dpi = options.dpi;
    screen.safeArea = {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    engine.SetSettingsStore(std::make_unique<SqliteSettingsStore>(options.dataDir / "settings.db"));
    engine.GetApplication().FixedLocalTime = options.clock;
    state->renderer = &engine.AddModule<Renderer>(engine);
    state->backend = std::make_unique<HeadlessBackend>(engine, options.fps, source);
    state->backend->AttachRenderer(*state->renderer);
    state->backend->SetScreenshotHook(
        [this](const std::string&, bool written) { state->failedOutput = state->failedOutput || !written; });
    state->backend->SetBeforeFrame([this](Engine&, double now) { BeforeFrame(now); });
    state->backend->SetAfterFrame([this](Engine& e, double) {
        if (state->trace) {
            state->trace->Write(e);
        }
    });
    state->screenshots = options.screenshots;
    return BuildScene(engine, options.demo, {});
}

double HeadlessRunner::RunSeconds() const {
    if (options.durationSeconds) {
        return *options.durationSeconds;
    }
    // Long enough for the frame that starts at the last action's time to run.
    return state->script ? state->script->LastTime() + 1.0 / options.fps : 1.0;
}

void HeadlessRunner::BeforeFrame(double now) {
    for (const std::string& control : state->releaseNextFrame) {
        Touch(control, false);
    }
    state->releaseNextFrame.clear();
    MoveDrags(now);
    // An action or a screenshot belongs to the first frame that starts at or after its time.
    constexpr double kTolerance = 1e-9;
    while (state->script && state->nextAction < state->script->actions.size() &&
           state->script->actions[state->nextAction].time <= now + kTolerance) {
        Apply(state->script->actions[state->nextAction++]);
    }
    std::erase_if(state->screenshots, [&](const auto& request) {
        if (request.first > now + kTolerance) {
            return false;
        }
        state->backend->RequestScreenshot(request.second.string());
        return true;
    });
}

void HeadlessRunner::Apply(const ScriptAction& action) {
    using Kind = ScriptAction::Kind;
    Input& input = state->engine.GetInput();
    switch (action.kind) {
    case Kind::Pose:
        if (state->pose) {
            state->pose->SetGravity(action.pose);
        } else {
            Log::Warning("line " + std::to_string(action.line) + ": pose ignored while replaying a recording");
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
        state->backend->RequestScreenshot(action.argument);
        break;
    case Kind::Quit:
        state->engine.Quit();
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
    }
}

void HeadlessRunner::StartDrag(const ScriptAction& action) {
    const std::optional<Vector2> centre = ControlCentre(action.argument);
    if (!centre) {
        return;
    }
    state->engine.GetInput().PushPointer({0, PointerPhase::Down, *centre});
    state->drags.push_back({*centre, action.delta, state->backend->Now(), action.seconds});
}

void HeadlessRunner::MoveDrags(double now) {
    Input& input = state->engine.GetInput();
    std::erase_if(state->drags, [&](const Drag& drag) {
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

void HeadlessRunner::Tap(const std::string& control) {
    Touch(control, true);
    state->releaseNextFrame.push_back(control); // the finger lifts in the next frame
}

void HeadlessRunner::Touch(const std::string& control, bool down) {
    if (const std::optional<Vector2> centre = ControlCentre(control)) {
        state->engine.GetInput().PushPointer({0, down ? PointerPhase::Down : PointerPhase::Up, *centre});
    }
}

// A finger lands on the centre of the control's rectangle; whatever covers it gets it. A
// control that is not on screen now (no active object of its name) takes no touch.
std::optional<Vector2> HeadlessRunner::ControlCentre(const std::string& control) const {
    const auto name = ControlNames().find(control);
    const std::optional<int> record = RecordRemoveIndex(control);
    GameObject* object = record                         ? RecordRemoveControl(state->engine, *record)
                         : name == ControlNames().end() ? nullptr
                                                        : FindActive(state->engine, name->second);
    if (!object) {
        Log::Warning("No control \"" + control + "\" on screen now; the touch lands nowhere");
        return std::nullopt;
    }
    return UI::RectTransform::Of(*object).ScreenRect().Center();
}

int HeadlessRunner::Run() {
    std::string error;
    if (!Prepare(error)) {
        std::fprintf(stderr, "spirit-level: %s\n", error.c_str());
        return 2;
    }
    state->backend->RunFor(RunSeconds());
    for (const auto& [seconds, path] : state->screenshots) {
        Log::Error("Screenshot " + path.string() + " not taken: the run ended before " + std::to_string(seconds) +
                   " s");
        state->failedOutput = true;
    }
    state->engine.NotifyQuit();
    return state->failedOutput ? 1 : 0;
}

} // namespace App
