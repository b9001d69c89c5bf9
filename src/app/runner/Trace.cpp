/*
 * Writes one JSON object a line for each frame, showing what the app displays, measures and has
 * asked of the system. FrameRequests::Take collects the frame's requests from the engine,
 * Trace::Write passes them to Line, and Line joins them with values read from the scene and from
 * the managers' shared instances. Where a source is absent its entry is mostly null, so the
 * top-level keys are the same in every line. Write errors are not reported until Finish.
 */
#include "app/runner/Trace.h"

#include "app/runner/RecordControls.h"
#include "calibration/CalibrationTutorial.h"

#include "display/LayoutManager.h"
#include "display/LevelDisplayRound.h"
#include "display/TextTurn.h"
#include "platform/core/Engine.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/render/TextRenderer.h"
#include "records/SaveManager.h"
#include "sensing/AccelerometerQueue.h"
#include "sensing/AngleTrend.h"
#include "sensing/CalibrationManager.h"
#include "sensing/LevelManager.h"
#include "sensing/PhoneOrientation.h"
#include "sensing/ReadingHold.h"
#include "sensing/ReadingSpread.h"
#include "ui/InfoPopup.h"
#include "ui/MenuController.h"
#include "ui/ThemeManager.h"
#include "ui/UIScreen.h"

#include <iterator>

namespace App {

namespace {

const char* AngleName(AngleType type) {
    // These names are the keys in the angles, spread, texts and uncertainty objects, so changing
    // one changes all four. A value outside the enum falls through to "unknown".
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

// The readouts on screen now, those of the layout in force, and the uncertainty beside each.
void CollectTexts(const Platform::GameObject& object, nlohmann::json& texts, nlohmann::json& uncertainty) {
    // Returning here skips the children too, so nothing below an inactive object is collected.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const LevelDisplay* display : object.GetComponents<LevelDisplay>()) {
        // A round display is filed under "center" whatever its levelAngle says.
        const bool round = dynamic_cast<const LevelDisplayRound*>(display) != nullptr;
        const char* name = AngleName(round ? AngleType::Center : display->levelAngle);
        if (display->degrees) {
            // If two active displays share an angle, the one visited later overwrites the earlier
            // text. An angle without an active display has no key at all.
            texts[name] = display->degrees->GetText();
        }
        if (display->uncertainty) {
            uncertainty[name] = display->uncertainty->GetText();
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectTexts(object.Child(i), texts, uncertainty);
    }
}

// The open screens by name, oldest first.
nlohmann::json Screens() {
    // Made an array explicitly, so that no open screens gives [] and not null.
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

// The frame's last entry, or null.
nlohmann::json Last(const std::vector<std::string>& entries) {
    // Earlier entries of the same frame are dropped: after two copies in one frame the trace shows
    // the second.
    return entries.empty() ? nlohmann::json(nullptr) : nlohmann::json(entries.back());
}

// The trend graph while it shows: how many points it draws and its full-height scale.
nlohmann::json Trend(const Platform::Engine& engine) {
    const Platform::GameObject* graph = engine.Find("trendGraph");
    // Both the trend object and a visible graph are needed; otherwise the entry is null, which a
    // reader can tell from a graph with zero points.
    if (!AngleTrend::Instance || !graph || !graph->ActiveInHierarchy()) {
        return nullptr;
    }
    return {{"points", AngleTrend::Instance->Points().size()}, {"scale", AngleTrend::Instance->Scale()}};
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

nlohmann::json Locale(const Platform::Engine& engine) {
    const auto* service = engine.GetModule<Platform::LocalizationService>();
    // The selected locale is asked for only once some locale is available; until then the entry is
    // null.
    const bool loaded = service && !service->AvailableLocales().empty();
    return loaded ? nlohmann::json(service->SelectedLocale().code) : nlohmann::json(nullptr);
}

// The theme in force and the stored setting (0 dark, 1 light, 2 as the system).
nlohmann::json Theme() {
    const bool light = ThemeManager::Applied() == Platform::ColorScheme::Light;
    return {{"applied", light ? "light" : "dark"}, {"setting", static_cast<int>(ThemeManager::Setting())}};
}

nlohmann::json Unit() {
    const auto unit = static_cast<size_t>(LevelManager::SlopeUnit());
    // A unit beyond the table of names is written as its number instead of being read past the end
    // of the table.
    return unit < std::size(SlopeUnitNames) ? nlohmann::json(SlopeUnitNames[unit]) : nlohmann::json(unit);
}

// The procedure's state while the calibration screen is open, else null.
nlohmann::json ProcedureState() {
    const MenuController* menu = MenuController::Instance.Get();
    const UIScreen* screen = menu ? menu->calibrationTutorial : nullptr;
    if (!screen) {
        return nullptr;
    }
    // The menu refers to the calibration screen whether or not it is open, so a non-null pointer
    // proves nothing; only its presence in the stack of opened screens does.
    for (const auto& open : menu->openedScreensStack) {
        if (open.Get() == screen) {
            const auto* tutorial = screen->GetGameObject().GetComponent<CalibrationTutorial>();
            return tutorial ? nlohmann::json(tutorial->State()) : nlohmann::json(nullptr);
        }
    }
    return nullptr;
}

// The sensor offset in force, in g; null for a slot the angles alone correct.
nlohmann::json SensorOffset() {
    const std::optional<SensorError> error = CalibrationManager::MeasuredError();
    return error ? nlohmann::json{error->offset.x, error->offset.y, error->offset.z} : nlohmann::json(nullptr);
}

nlohmann::json Calibration() {
    const Platform::Vector3 v = CalibrationManager::CalibrationVector();
    // Nlohmann turns a braced list of pairs that each start with a string into an object, and the
    // three bare numbers of vector into an array.
    return {{"index", CalibrationManager::CalibrationIndex()},
            {"vector", {v.x, v.y, v.z}},
            {"side", CalibrationManager::Side()},
            {"offset", SensorOffset()},
            {"secondEnabled", CalibrationManager::IsSecondaryCalibrationEnabled()},
            {"state", ProcedureState()}};
}

} // namespace

FrameRequests FrameRequests::Take(Platform::Engine& engine) {
    // The exported list is not filled here, only the opened addresses, the copied texts and the
    // feedback.
    FrameRequests asked;
    asked.opened = engine.GetApplication().TakeUrls();
    asked.copied = engine.GetApplication().TakeCopies();
    for (const Platform::FeedbackRequest& request : engine.GetFeedback().Take()) {
        // Any kind other than Tone is recorded as "vibrate".
        asked.feedback.push_back(request.kind == Platform::FeedbackRequest::Kind::Tone ? "tone" : "vibrate");
    }
    return asked;
}

// A file that cannot be opened does not throw: Write then does nothing and Finish returns false.
Trace::Trace(const std::string& path) : out(path) {}

void Trace::Write(const Platform::Engine& engine, double t, const FrameRequests& asked) {
    if (!out) {
        return;
    }
    nlohmann::json line = Line(engine, asked);
    // Replaces the engine's unscaled time, which Line has put there, with the time the caller
    // gives for this frame.
    line["t"] = t;
    // An indent of -1 keeps the object on one line. With replace, bytes that are not valid UTF-8
    // become the replacement character; the default handler would throw, and one odd text would
    // end the trace.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

bool Trace::Finish() {
    // Output is buffered, so a full disk may show only at the flush; the state is therefore read
    // after it. An earlier failed write also leaves the stream failed.
    out.flush();
    return static_cast<bool>(out);
}

nlohmann::json Trace::Line(const Platform::Engine& engine, const FrameRequests& asked) {
    nlohmann::json angles = nlohmann::json::object();
    nlohmann::json spread = nlohmann::json::object();
    // Until the queue has averaged a sample its vectors are placeholders, not a reading.
    const bool measured = AccelerometerQueue::Instance && !AccelerometerQueue::Instance->Events().empty();
    // Before the first measurement the three keys are still written, with null values.
    for (const AngleType type : {AngleType::Vertical, AngleType::Horizontal, AngleType::Center}) {
        angles[AngleName(type)] = measured ? nlohmann::json(LevelManager::Angle(type, true)) : nlohmann::json(nullptr);
        spread[AngleName(type)] = measured ? nlohmann::json(ReadingSpread::Spread(type)) : nlohmann::json(nullptr);
    }
    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json uncertainty = nlohmann::json::object();
    // Displays may sit under any root, so each tree is walked and all of them add to the same two
    // objects.
    for (const auto& root : engine.Roots()) {
        CollectTexts(*root, texts, uncertainty);
    }
    // Opened and feedback are written as whole lists, while exported and copied show just their
    // last entry. Each element must stay a pair of key and value: one of another shape would turn
    // the whole line into an array.
    return nlohmann::json{
        {"t", engine.GetTime().UnscaledTime()},
        {"frame", engine.GetTime().FrameCount()},
        {"angles", angles},
        {"texts", texts},
        {"layout", LayoutManager::Instance ? nlohmann::json(LayoutManager::LayoutIndex()) : nlohmann::json(nullptr)},
        {"screens", Screens()},
        {"popup", Popup()},
        {"quit", engine.QuitRequested()},
        {"systemBars", SystemBarsAsked(engine.GetApplication())},
        {"unit", Unit()},
        {"format", LevelManager::DisplayFormat()},
        {"locale", Locale(engine)},
        {"calcTime",
         AccelerometerQueue::Instance ? nlohmann::json(AccelerometerQueue::CalcTime()) : nlohmann::json(nullptr)},
        {"opened", asked.opened},
        {"feedback", asked.feedback},
        {"calibration", Calibration()},
        {"orientation", PhoneOrientation::curOrientation},
        {"textTurn", TextTurn::turn},
        {"records", SaveManager::Records().size()},
        {"cards", DisplayedCards(engine)},
        {"held", ReadingHold::IsHeld()},
        {"spread", spread},
        {"uncertainty", uncertainty},
        {"exported", Last(asked.exported)},
        {"copied", Last(asked.copied)},
        {"trend", Trend(engine)},
        {"theme", Theme()}};
}

} // namespace App
