#include "app/runner/HeadlessRunner.h"

#include "app/Scenes.h"
#include "app/runner/ActionPlayer.h"
#include "app/runner/Trace.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"
#include "platform/sensors/ReplaySource.h"
#include "platform/sensors/SensorErrorSource.h"

#include <cstdio>
#include <fstream>

namespace App {

using namespace Platform;

struct HeadlessRunner::State {
    Engine engine;
    Renderer* renderer = nullptr;
    std::optional<ConstantSource> pose;
    std::optional<ReplaySource> replay;
    std::optional<SensorErrorSource> sensorError;
    std::optional<Script> script;
    std::optional<Trace> trace;
    std::unique_ptr<HeadlessBackend> backend;
    ActionPlayer player{engine};
    size_t nextAction = 0;
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    bool failedOutput = false;
};

namespace {

std::optional<Script> ReadScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    std::optional<Script> script = Script::Parse(in, error);
    if (script) {
        error = ActionPlayer::CheckControls(*script);
    }
    return script && error.empty() ? script : std::nullopt;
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
    source = &state->sensorError.emplace(*source, options.sensorBias, options.sensorNoise);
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
    // Headless, the system language is only what the command line says.
    engine.GetApplication().SystemLanguage = options.locale;
    engine.GetApplication().FixedLocalTime = options.clock;
    state->renderer = &engine.AddModule<Renderer>(engine);
    state->backend = std::make_unique<HeadlessBackend>(engine, options.fps, source);
    state->backend->AttachRenderer(*state->renderer);
    state->backend->SetScreenshotHook(
        [this](const std::string&, bool written) { state->failedOutput = state->failedOutput || !written; });
    state->backend->SetBeforeFrame([this](Engine&, double now) { BeforeFrame(now); });
    state->backend->SetAfterFrame([this](Engine& e, double) {
        const std::vector<std::string> opened = e.GetApplication().TakeUrls();
        if (state->trace) {
            state->trace->Write(e, opened);
        }
    });
    state->player.onPose = [this](const ScriptAction& action) {
        if (state->pose) {
            state->pose->SetGravity(action.pose);
        } else {
            Log::Warning("line " + std::to_string(action.line) + ": pose ignored while replaying a recording");
        }
    };
    state->player.onScreenshot = [this](const std::string& file) { state->backend->RequestScreenshot(file); };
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
    state->player.BeginFrame(now);
    // An action or a screenshot belongs to the first frame that starts at or after its time.
    constexpr double kTolerance = 1e-9;
    while (state->script && state->nextAction < state->script->actions.size() &&
           state->script->actions[state->nextAction].time <= now + kTolerance) {
        state->player.Apply(state->script->actions[state->nextAction++]);
    }
    std::erase_if(state->screenshots, [&](const auto& request) {
        if (request.first > now + kTolerance) {
            return false;
        }
        state->backend->RequestScreenshot(request.second.string());
        return true;
    });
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
