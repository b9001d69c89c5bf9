// The web page's entry point: the app on the page's canvas, sensors and storage, and the
// automation handle that window.spiritLevel wraps.
#include "app/level/PhoneTiltControl.h"
#include "app/runner/ActionPlayer.h"
#include "app/runner/ControlDescriptions.h"
#include "app/runner/Trace.h"
#include "app/scenes/Scenes.h"
#include "platform/assets/AssetFiles.h"
#include "platform/backends/web/WebBackend.h"
#include "platform/backends/web/WebFileSharing.h"
#include "platform/backends/web/WebMotionSource.h"
#include "platform/backends/web/WebSettingsStore.h"
#include "platform/core/Log.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/render/Renderer.h"
#include "platform/sensors/ConstantSource.h"
#include "platform/sensors/SimulatedPhone.h"

#include <emscripten.h>

namespace {

using namespace Platform;

// The app's assets, compiled in (the build writes the table from assets/).
constexpr AssetFiles::EmbeddedFile kAssets[] = {
#include "EmbeddedAssets.inc"
};

struct WebApp {
    Engine engine;
    Renderer& renderer = engine.AddModule<Renderer>(engine);
    WebBackend backend{engine, renderer};
    WebMotionSource motion;
    SimulatedPhone phone{100.0f, 0.0004f};
    ConstantSource scripted{{0, 0, -1}, 100.0f};
    App::ActionPlayer player{engine};
    std::vector<App::ScriptAction> pending; // performed before the next frame
    std::string reply;                      // what the last exported call returns
    bool simulated = false;                 // the simulated phone drives the level
};

WebApp* app = nullptr;

// A sensor whose first reading comes late (a slow phone, a page opened in a background tab)
// takes over from the simulated phone whenever it answers.
void FollowLateSensor() {
    if (!app->simulated || !WebMotionSource::PageHasSensor()) {
        return;
    }
    app->simulated = false;
    Log::Message("A motion sensor answered; the level follows it instead of the simulated phone");
    app->backend.SetSource(&app->motion);
    if (GameObject* tilt = app->engine.Find("SimulatedPhone")) {
        tilt->Destroy();
    }
    // The level's layout keeps a place for the hint while it shows.
    if (GameObject* hint = app->engine.Find("SimulatedSensorHint")) {
        hint->SetActive(false);
    }
}

void Start() {
    AssetFiles::Embed(kAssets);
    app = new WebApp(); // lives as long as the page
    app->engine.SetSettingsStore(std::make_unique<WebSettingsStore>());
    app->engine.GetApplication().Sharing = std::make_shared<WebFileSharing>();
    const bool sensor = WebMotionSource::PageHasSensor();
    app->simulated = !sensor;
    app->backend.SetSource(sensor ? static_cast<AccelerometerSource*>(&app->motion) : &app->phone);
    if (!sensor) {
        Log::Message("No motion sensor on this page; the phone is simulated");
        App::AddPhoneTiltControl(app->engine, app->phone);
    }
    app->player.onPose = [](const App::ScriptAction& action) {
        app->scripted.SetGravity(action.pose);
        app->simulated = false;
        app->backend.SetSource(&app->scripted);
    };
    app->backend.SetBeforeFrame([] {
        FollowLateSensor();
        app->player.BeginFrame(app->engine.GetTime().UnscaledTime());
        for (const App::ScriptAction& action : app->pending) {
            app->player.Apply(action);
        }
        app->pending.clear();
    });
    App::BuildApp(app->engine, {.simulatedSensor = !sensor});
    app->backend.Start();
}

} // namespace

extern "C" {

// The latest trace line (the headless trace's fields) as JSON.
EMSCRIPTEN_KEEPALIVE const char* spirit_state() {
    if (!app) {
        return "{}";
    }
    app->reply = App::Trace::Line(app->engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return app->reply.c_str();
}

// For screen readers, as JSON: the controls a finger can reach now (App::DescribeControls)
// and the readouts' names, in the app's language.
EMSCRIPTEN_KEEPALIVE const char* spirit_controls() {
    if (!app) {
        return "{}";
    }
    nlohmann::json readouts;
    if (const auto* words = app->engine.GetModule<LocalizationService>()) {
        for (const auto& [field, entry] :
             {std::pair{"vertical", "Vertical"}, {"horizontal", "Horizontal"}, {"center", "Surface"}}) {
            readouts[field] = words->GetString("Controls", entry);
        }
    }
    app->reply =
        nlohmann::json{{"controls", App::DescribeControls(app->engine, app->player)}, {"readouts", readouts}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return app->reply.c_str();
}

// Queues one script action ("tap layoutButton", "back", …) for the next frame; returns what
// is wrong with the line, or an empty string.
EMSCRIPTEN_KEEPALIVE const char* spirit_act(const char* line) {
    if (!app) {
        return "the app has not started";
    }
    std::string error;
    std::optional<App::Script> script = App::Script::Parse("0 " + std::string(line), error);
    if (script) {
        error = App::ActionPlayer::CheckControls(*script);
    }
    if (error.empty() && script) {
        app->pending.insert(app->pending.end(), script->actions.begin(), script->actions.end());
    }
    app->reply = error;
    return app->reply.c_str();
}
}

int main() {
    Start();
    return 0;
}
