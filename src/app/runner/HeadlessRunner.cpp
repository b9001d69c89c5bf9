#include "app/runner/HeadlessRunner.h"

#include "app/level/PhoneTiltControl.h"
#include "app/runner/ActionPlayer.h"
#include "app/runner/HeldSamples.h"
#include "app/runner/Trace.h"
#include "app/scenes/Scenes.h"
#include "display/LayoutManager.h"
#include "platform/assets/AssetFiles.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/FolderSharing.h"
#include "platform/core/Log.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/core/Utf8.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"
#include "platform/sensors/ReplaySource.h"
#include "platform/sensors/SensorErrorSource.h"
#include "platform/sensors/SimulatedPhone.h"
#include "sensing/AccelerometerQueue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

namespace App {

using namespace Platform;

struct HeadlessRunner::State {
    Engine engine;
    Renderer* renderer = nullptr;
    std::optional<ConstantSource> pose;
    std::optional<ReplaySource> replay;
    std::optional<SimulatedPhone> phone;
    std::optional<SensorErrorSource> sensorError;
    std::optional<HeldSamples> held;
    std::optional<Script> script;
    std::optional<Trace> trace;
    std::unique_ptr<HeadlessBackend> backend;
    std::shared_ptr<FolderSharing> sharing;
    ActionPlayer player{engine};
    size_t nextAction = 0;
    std::vector<ScriptAction> waiting; // due before the level was up
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    int levelFrames = 0; // frames run with the level's scene loaded
    bool failedOutput = false;
};

namespace {

std::optional<Script> ReadScript(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = Platform::AssetFiles::ReadText(file);
    if (!text) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::optional<Script> script = Script::Parse(*text, error);
    if (script) {
        error = ActionPlayer::CheckControls(*script);
    }
    return script && error.empty() ? script : std::nullopt;
}

// Every file the run writes: the trace and the screenshots, of the command line and the script.
std::vector<std::filesystem::path> Outputs(const Options& options, const std::optional<Script>& script) {
    std::vector<std::filesystem::path> outputs;
    if (options.trace) {
        outputs.push_back(*options.trace);
    }
    for (const auto& request : options.screenshots) {
        outputs.push_back(request.second);
    }
    for (const ScriptAction& action : script ? script->actions : std::vector<ScriptAction>{}) {
        if (action.kind == ScriptAction::Kind::Screenshot) {
            outputs.push_back(action.argument);
        }
    }
    return outputs;
}

// What an output would overwrite of the run's own inputs or of another output, if anything.
std::string OverwrittenInput(const Options& options, const std::optional<Script>& script) {
    std::set<std::filesystem::path> written;
    for (const std::filesystem::path& output : Outputs(options, script)) {
        std::error_code unresolved;
        if (!written.insert(std::filesystem::weakly_canonical(std::filesystem::absolute(output), unresolved)).second) {
            return output.string() + " is named for two outputs of the run; one would destroy the other";
        }
        for (const auto& input : {options.replay, options.script}) {
            std::error_code ec;
            if (input && std::filesystem::equivalent(output, *input, ec)) {
                return output.string() + " is also an input of the run; writing it would destroy it";
            }
        }
    }
    return "";
}

// Makes the settings folder where it is absent; what cannot be a folder is bad input (a read-only
// folder is still read).
std::string UsableDataDir(const std::filesystem::path& dir) {
    if (dir.empty()) {
        return "";
    }
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    std::error_code kind;
    if (!std::filesystem::is_directory(dir, kind)) {
        return "--data-dir: cannot use the folder " + Platform::Utf8::Quote(dir.string()) +
               (made ? ": " + made.message() : std::string());
    }
    return "";
}

} // namespace

HeadlessRunner::HeadlessRunner(Options options_) : options(std::move(options_)), state(std::make_unique<State>()) {}

HeadlessRunner::~HeadlessRunner() = default;

std::optional<std::string> HeadlessRunner::ReadInputs() {
    std::string error;
    if (options.script) {
        state->script = ReadScript(*options.script, error);
        if (!state->script) {
            return options.script->string() + ": " + error;
        }
    }
    if (options.replay) {
        std::ifstream in(*options.replay);
        state->replay = ReplaySource::Parse(in, error);
        if (!state->replay) {
            return options.replay->string() + ": " + error;
        }
    }
    return std::nullopt;
}

std::optional<int> HeadlessRunner::Prepare(std::string& error) {
    if (const std::optional<std::string> problem = ReadInputs()) {
        error = *problem;
        return 2;
    }
    if (error = OverwrittenInput(options, state->script); !error.empty()) {
        return 2;
    }
    if (error = UsableDataDir(options.dataDir); !error.empty()) {
        return 2;
    }
    if (options.trace) {
        state->trace.emplace(options.trace->string());
        if (!state->trace->IsOpen()) {
            error = "cannot write the trace " + options.trace->string() + ": " + std::strerror(errno);
            return 1;
        }
    }
    AccelerometerSource* source =
        &state->sensorError.emplace(BaseSource(), options.sensorBias, options.sensorNoise, options.sensorMatrix);
    // The level's sensor queue starts a few frames in; what comes before waits for it.
    source = &state->held.emplace(*source, [this] { return !options.demo.empty() || AccelerometerQueue::Instance; });
    CreateApp(*source);
    if (state->phone) {
        AddPhoneTiltControl(state->engine, *state->phone);
    }
    if (!BuildScene(state->engine, options.demo, {.simulatedSensor = options.simulatedPhone})) {
        error = "cannot build the demo " + options.demo;
        return 2;
    }
    return std::nullopt;
}

AccelerometerSource& HeadlessRunner::BaseSource() {
    if (state->replay) {
        return *state->replay;
    }
    if (options.simulatedPhone) {
        return state->phone.emplace(options.rateHz);
    }
    return state->pose.emplace(options.pose, options.rateHz);
}

void HeadlessRunner::CreateApp(AccelerometerSource& source) {
    Engine& engine = state->engine;
    Screen& screen = engine.GetScreen();
    screen.width = options.width;
    screen.height = options.height;
    screen.dpi = options.dpi;
    screen.safeArea = {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)};
    // Without a folder the run keeps its settings to itself: it never touches the desktop app's.
    if (options.dataDir.empty()) {
        engine.SetSettingsStore(std::make_unique<MemorySettingsStore>());
    } else {
        engine.SetSettingsStore(std::make_unique<SqliteSettingsStore>(options.dataDir / "settings.db"));
    }
    // Headless, the system language is only what the command line says.
    engine.GetApplication().SystemLanguage = options.locale;
    engine.GetApplication().SystemColorScheme = options.systemTheme == "light" ? ColorScheme::Light : ColorScheme::Dark;
    engine.GetApplication().FixedLocalTime = options.clock;
    state->sharing =
        std::make_shared<FolderSharing>(options.documentsDir.empty() ? DefaultDocumentsDir() : options.documentsDir);
    engine.GetApplication().Sharing = state->sharing;
    state->renderer = &engine.AddModule<Renderer>(engine);
    state->backend = std::make_unique<HeadlessBackend>(engine, options.fps, &source);
    state->backend->AttachRenderer(*state->renderer);
    state->backend->SetScreenshotHook(
        [this](const std::string&, bool written) { state->failedOutput = state->failedOutput || !written; });
    state->backend->SetBeforeFrame([this](Engine&, double now) { BeforeFrame(now); });
    state->backend->SetAfterFrame([this](Engine&, double) { AfterFrame(); });
    state->player.onPose = [this](const ScriptAction& action) {
        if (state->pose) {
            state->pose->SetGravity(action.pose);
        } else {
            Log::Warning("line " + std::to_string(action.line) + ": pose ignored while " +
                         (state->replay ? "replaying a recording" : "the simulated phone is tilted by hand"));
        }
    };
    state->player.onScreenshot = [this](const std::string& file) { state->backend->RequestScreenshot(file); };
    state->screenshots = options.screenshots;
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
    // The level takes fingers and keys once it has run a frame of its own; actions due before
    // that wait for it, in order. A pose is the world's, not the user's: it applies at its time.
    const bool levelUp = !options.demo.empty() || state->levelFrames >= 2;
    if (levelUp) {
        for (const ScriptAction& action : state->waiting) {
            state->player.Apply(action);
        }
        state->waiting.clear();
    }
    // An action or a screenshot belongs to the first frame that starts at or after its time.
    constexpr double kTolerance = 1e-9;
    while (state->script && state->nextAction < state->script->actions.size() &&
           state->script->actions[state->nextAction].time <= now + kTolerance) {
        const ScriptAction& action = state->script->actions[state->nextAction++];
        if (levelUp || action.kind == ScriptAction::Kind::Pose) {
            state->player.Apply(action);
        } else {
            state->waiting.push_back(action);
        }
    }
    // One due at the run's very end belongs to its last frame: no frame starts then.
    const double end = RunSeconds();
    const bool lastFrame = options.durationSeconds && now + 1.0 / options.fps > end - kTolerance;
    std::erase_if(state->screenshots, [&](const auto& request) {
        if (request.first > now + kTolerance && !(lastFrame && request.first <= end + kTolerance)) {
            return false;
        }
        state->backend->RequestScreenshot(request.second.string());
        return true;
    });
}

void HeadlessRunner::AfterFrame() {
    Engine& engine = state->engine;
    if (LayoutManager::Instance) {
        ++state->levelFrames;
    }
    // Headless, links and sounds are only recorded.
    FrameRequests asked = FrameRequests::Take(engine);
    asked.exported = state->sharing->TakeWritten();
    if (state->trace) {
        // The frame's end, from the frame count: exact however long the run.
        state->trace->Write(engine, state->backend->Now(), asked);
    }
}

int HeadlessRunner::Run() {
    std::string error;
    if (const std::optional<int> status = Prepare(error)) {
        std::fprintf(stderr, "spirit-level: %s\n", error.c_str());
        return *status;
    }
    state->backend->RunFor(RunSeconds());
    // Without a duration the run lasts until the script is done, with what waited for the level.
    for (int frame = 0; !options.durationSeconds && !state->waiting.empty() && !state->engine.QuitRequested() &&
                        frame < 10 * options.fps;
         ++frame) {
        state->backend->Step();
    }
    for (const auto& [seconds, path] : state->screenshots) {
        Log::Error("Screenshot " + path.string() + " not taken: the run ended before " + Plain(seconds) + " s");
        state->failedOutput = true;
    }
    for (const ScriptAction& action : state->waiting) {
        Log::Error("line " + std::to_string(action.line) + ": not done, the level never came up");
        state->failedOutput = true;
    }
    if (state->trace && !state->trace->Finish()) {
        Log::Error("The trace " + options.trace->string() + " could not be written: " + std::strerror(errno));
        state->failedOutput = true;
    }
    state->engine.NotifyQuit();
    return state->failedOutput ? 1 : 0;
}

} // namespace App
