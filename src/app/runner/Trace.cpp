#include "app/runner/Trace.h"

#include "display/LayoutManager.h"
#include "display/LevelDisplayRound.h"
#include "platform/core/Engine.h"
#include "platform/render/TextRenderer.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/LevelManager.h"
#include "ui/InfoPopup.h"
#include "ui/MenuController.h"
#include "ui/UIScreen.h"

namespace App {

namespace {

const char* AngleName(AngleType type) {
    switch (type) {
    case AngleType::Vertical:
        return "vertical";
    case AngleType::Horizontal:
        return "horizontal";
    case AngleType::Center:
        return "center";
    }
    return "unknown";
}

// The readouts on screen now: those of the layout in force.
void CollectTexts(const Platform::GameObject& object, nlohmann::json& texts) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const LevelDisplay* display : object.GetComponents<LevelDisplay>()) {
        if (display->degrees) {
            const bool round = dynamic_cast<const LevelDisplayRound*>(display) != nullptr;
            texts[AngleName(round ? AngleType::Center : display->levelAngle)] = display->degrees->GetText();
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectTexts(object.Child(i), texts);
    }
}

// The open screens by name, oldest first.
nlohmann::json Screens() {
    nlohmann::json names = nlohmann::json::array();
    if (MenuController::Instance) {
        for (const auto& screen : MenuController::Instance->openedScreensStack) {
            if (screen) {
                names.push_back(screen->GetGameObject().Name());
            }
        }
    }
    return names;
}

nlohmann::json Popup() {
    const bool shown = InfoPopup::Instance && InfoPopup::Instance->IsVisible();
    return shown ? nlohmann::json(InfoPopup::Instance->Message()) : nlohmann::json(nullptr);
}

// What the app asked of the phone's system bars, as Android would receive it.
nlohmann::json SystemBarsAsked(const Platform::Application& application) {
    return {{"windowFlags", application.Bars.windowFlags},
            {"systemUiVisibility", application.Bars.systemUiVisibility},
            {"fullScreen", application.FullScreen || application.Bars.HidesEverything()}};
}

} // namespace

Trace::Trace(const std::string& path) : out(path) {}

void Trace::Write(const Platform::Engine& engine) {
    out << Line(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

nlohmann::json Trace::Line(const Platform::Engine& engine) {
    nlohmann::json angles = nlohmann::json::object();
    for (const AngleType type : {AngleType::Vertical, AngleType::Horizontal, AngleType::Center}) {
        angles[AngleName(type)] =
            AccelerometerQueue::Instance ? nlohmann::json(LevelManager::Angle(type, true)) : nlohmann::json(nullptr);
    }
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& root : engine.Roots()) {
        CollectTexts(*root, texts);
    }
    return nlohmann::json{
        {"t", engine.GetTime().UnscaledTime()},
        {"frame", engine.GetTime().FrameCount()},
        {"angles", angles},
        {"texts", texts},
        {"layout", LayoutManager::Instance ? nlohmann::json(LayoutManager::LayoutIndex()) : nlohmann::json(nullptr)},
        {"screens", Screens()},
        {"popup", Popup()},
        {"quit", engine.QuitRequested()},
        {"systemBars", SystemBarsAsked(engine.GetApplication())}};
}

} // namespace App
