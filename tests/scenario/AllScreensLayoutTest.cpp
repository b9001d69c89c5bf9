/*
 * Drives one running app through a fixed script of screens and checks the layout after each stop,
 * once per test parameter of screen shape and language. Walk() builds the script as a list of
 * steps, and the test body performs each step's action, collects the named objects that are
 * active, and passes them to LayoutProblems. The steps share a single app and its saved readings,
 * so their order matters: many start from the screen the one before left open, and the clipboard
 * steps count on what was saved earlier. A step that ends a visit states how many back presses
 * return to the level.
 */
#include "LayoutCheck.h"
#include "LevelApp.h"
#include "ScreenCases.h"

#include "platform/core/GameObject.h"
#include "platform/core/MemorySettingsStore.h"
#include "platform/i18n/LocalizationService.h"
#include "platform/sensors/SimulatedPhone.h"
#include "platform/ui/ScrollRect.h"
#include "records/SaveManager.h"
#include "ui/InfoPopup.h"
#include "ui/MenuController.h"
#include "ui/ReviewPrompt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every screen of the app laid out on the phones, tablets and monitors people have, in every
// language it ships.
namespace {

using Platform::GameObject;
using Platform::Vector3;

// A new simulated phone is made on each call, so a pose never depends on the one asked for before.
Vector3 Pose(int edge, bool turned = false) {
    Platform::SimulatedPhone phone;
    phone.StandOn(edge);
    if (turned) {
        phone.TurnRound();
    }
    return phone.Gravity();
}

// The key press is only queued by the push; the frame stepped after it gives the app a chance to
// act on it. Callers that need the screen gone run on for a further 0.6 s.
void Back(LevelApp& app) {
    app.engine.GetInput().PushKeyDown(Platform::Key::Back);
    app.Step();
}

// Holds the pose the procedure asks for, then measures in it and waits for the next state.
void MeasureIn(LevelApp& app, Vector3 pose) {
    // The new pose is held for 0.6 s before the tap, so the measurement starts with the phone
    // already at rest in it.
    app.SetPose(pose);
    app.Run(0.6);
    app.Tap("measureButton");
    app.Run(5.4);
}

// Position 1 is the top of the list and 0 its end. The settings must already be in the scene,
// since the results of the lookups are used unchecked.
void ScrollSettings(LevelApp& app, float position) {
    app.engine.Find("settings")
        ->Find("List")
        ->GetComponent<Platform::UI::ScrollRect>()
        ->SetVerticalNormalizedPosition(position);
    app.Step();
}

// Half a second after the call the message is still meant to be up, so the caller can check it
// straight away.
void Toast(LevelApp& app, const char* table, const char* entry, bool icon) {
    InfoPopup::Instance->show(Platform::LocalizedString{table, entry}, icon);
    app.Run(0.5);
}

// 280 characters of ordinary words, the longest note there is.
std::string LongNote() {
    const std::string words = "Shelf by the kitchen window, left end, after the new brackets went in; a 2 mm shim "
                              "under the back foot, laid on the glass top which is not quite flat near the wall. ";
    std::string note;
    // Whole copies are added until the limit is reached or passed, then the surplus is cut off, so
    // the length comes out exact whatever the sample text is. The text has 165 characters: two
    // copies make 330, cut to 280.
    while (note.size() < SaveManager::MaxNoteLength) {
        note += words;
    }
    note.resize(SaveManager::MaxNoteLength);
    return note;
}

// Readings as they come, the newest first: held or live, in a unit with a suffix or in
// degrees, at the widest date, with a link wider than a card, the longest note or none.
void SaveReadings(int count) {
    // Counts down so that k = 0 is saved last. A count of zero saves nothing.
    for (int k = count - 1; k >= 0; --k) {
        auto record = std::make_shared<MeasureRecord>();
        record->var1 = -12.5f * static_cast<float>(k % 7);
        record->var2 = 45.0f - static_cast<float>(k);
        record->var3 = 0.05f * static_cast<float>(k);
        record->day = 31, record->month = 12, record->year = 2026, record->hour = 23, record->minute = 59;
        // The remainders by 2, 3 and 4 mix the variants, and the mix repeats after 12 readings.
        // For example, k = 0 is held, in millimetres per metre, with the link; k = 1 is live, in
        // degrees, with the long note; k = 2 is held, in degrees, without a note.
        record->unit = k % 3 == 0 ? SlopeUnit::MillimeterPerMeter : SlopeUnit::Degree;
        record->format = "F2";
        record->held = k % 2 == 0;
        record->layoutIndex = k % 2;
        const char* link = "https://example.org/plans/kitchen-shelf-left-end-after-the-new-brackets";
        SaveManager::Instance->save(record, k % 4 == 0 ? link : (k % 4 == 1 ? LongNote() : ""));
    }
}

void OpenClipboard(LevelApp& app) {
    app.Tap("clipboardButton");
    app.Run(0.8);
}

// One step of a walk through the app: what it does, the objects whose interface is checked
// then, and how many back presses lead to the level again (0: the next step goes on from here).
struct Step {
    std::string name;
    std::function<void(LevelApp&)> act;
    // May name more objects than are showing: missing or inactive ones are skipped, but at least
    // one must be active.
    std::vector<const char*> roots;
    int backs = 0;
    bool overLevel = false; // the level shows around it: nothing may cover its readouts
};

std::vector<Step> Walk() {
    const int faceUp = Platform::SimulatedPhone::FaceUp;
    std::vector<Step> steps{
        {"level with three vials", [](LevelApp&) {}, {"Interface"}, 0, true},
        {"level with the surface vial", [](LevelApp& app) { app.Tap("layoutButton"); }, {"Interface"}, 0, true},
        {"settings",
         [](LevelApp& app) {
             app.Tap("menuButton");
             app.Run(0.6);
         },
         {"settings"}},
        {"settings at their end", [](LevelApp& app) { ScrollSettings(app, 0); }, {"settings"}, 1},
    };
    // Each row where even a short list shows it.
    const std::pair<const char*, float> rows[] = {{"unitButton", 1.0f},
                                                  {"formatButton", 1.0f},
                                                  {"languageButton", 1.0f},
                                                  {"feedbackRow", 0.5f},
                                                  {"themeRow", 0.5f}};
    // The lambdas run after this function has returned, so they copy the row and the scroll
    // position instead of referring to this local table.
    for (const auto& [row, scroll] : rows) {
        // Settings and picker are both open at the end, hence two back presses. All five pickers
        // are listed as roots, and the check takes whichever is active.
        steps.push_back({std::string("picker of ") + row,
                         [row, scroll](LevelApp& app) {
                             app.Tap("menuButton");
                             app.Run(0.6);
                             ScrollSettings(app, scroll);
                             app.Tap(row);
                             app.Run(0.6);
                         },
                         {"unit", "format", "language", "feedback", "theme"},
                         2});
    }
    // Calibration stays open from here through the next four steps; only the last of them goes
    // back to the level.
    steps.push_back({"calibration before the first measurement",
                     [](LevelApp& app) {
                         MenuController::Instance->calibration();
                         app.Run(1.0);
                     },
                     {"calibration"}});
    steps.push_back({"calibration measuring",
                     [](LevelApp& app) {
                         app.Tap("measureButton");
                         app.Run(1.0);
                     },
                     {"calibration"}});
    // Together with the 1.0 s of the step before, this makes the 5.4 s that MeasureIn waits after
    // its tap, so the first measurement gets the same time as the later ones.
    steps.push_back({"calibration, face up turned round", [](LevelApp& app) { app.Run(4.4); }, {"calibration"}});
    // From here on a step is named after the state that follows the measurement, not the pose
    // measured: this one measures face up turned round and ends with the app asking for the phone
    // to stand.
    steps.push_back(
        {"calibration, standing", [faceUp](LevelApp& app) { MeasureIn(app, Pose(faceUp, true)); }, {"calibration"}});
    steps.push_back(
        {"calibration, standing turned round", [](LevelApp& app) { MeasureIn(app, Pose(1)); }, {"calibration"}});
    steps.push_back({"calibration done", [](LevelApp& app) { MeasureIn(app, Pose(1, true)); }, {"calibration"}, 1});
    // Each message as it pops up: those that ask for a second tap with their icon.
    struct Message {
        const char* table;
        const char* entry;
        bool icon;
    };
    const Message messages[] = {{"Menu", "TapTwiceToExit", true},         {"Calibration", "ReferenceSet", false},
                                {"Calibration", "ReferenceReset", false}, {"Calibration", "TapTwiceToClose", true},
                                {"Calibration", "ResetDone", false},      {"Records", "TapTwiceToRemove", true}};
    // Each message is copied into its lambda, because the array is gone by the time the step runs.
    for (const Message& m : messages) {
        steps.push_back({std::string("toast ") + m.entry,
                         [m, faceUp](LevelApp& app) {
                             app.SetPose(Pose(faceUp)); // back from the calibration's edge
                             Toast(app, m.table, m.entry, m.icon);
                         },
                         {"Popup", "Interface"},
                         0,
                         true});
    }
    // Has to come before any step that saves a reading, or the empty list would not be seen.
    steps.push_back({"clipboard with nothing saved", OpenClipboard, {"clipboard"}, 1});
    // The popup is left open with the note typed in; the next step confirms it, which gives the
    // clipboard its first reading.
    steps.push_back({"save popup with a long note",
                     [](LevelApp& app) {
                         app.SetPose(Pose(faceUp));
                         app.Tap("saveButton");
                         app.Run(0.6);
                         app.engine.GetInput().PushText(LongNote());
                         app.Run(0.3);
                     },
                     {"save"}});
    steps.push_back({"clipboard with one reading",
                     [](LevelApp& app) {
                         app.Tap("saveConfirm");
                         app.Run(0.6);
                         OpenClipboard(app);
                     },
                     {"clipboard"},
                     1});
    steps.push_back({"clipboard with 30 readings",
                     [](LevelApp& app) {
                         // 29 new readings join the one saved through the popup, which makes 30.
                         // The clipboard is left open for the clear dialog.
                         SaveReadings(29);
                         OpenClipboard(app);
                     },
                     {"clipboard"}});
    steps.push_back({"clear dialog",
                     [](LevelApp& app) {
                         app.Tap("clearButton");
                         app.Run(0.3);
                     },
                     {"ClearQuestion"}});
    steps.push_back({"rating prompt",
                     [](LevelApp& app) {
                         // Cancelling closes only the question, so one back press is still needed
                         // to leave the clipboard before the prompt is shown over the level.
                         app.Tap("clearCancel");
                         Back(app);
                         app.Run(0.6);
                         ReviewPrompt::Instance->Show();
                         app.Run(0.6);
                     },
                     {"review"},
                     1});
    return steps;
}

class AllScreens : public ::testing::TestWithParam<ShapeAndLanguage> {};

} // namespace

TEST_P(AllScreens, EveryScreenFitsItsSafeAreaWithReadableTextAndTargetsToTouch) {
    const auto& [shape, language] = GetParam();
    auto store = std::make_unique<Platform::MemorySettingsStore>();
    // The language is written to the store before the app is built from it, so the app starts in
    // that language and no switch is needed.
    store->SetString(Platform::LocalizationService::SelectedLocaleKey, language);
    LevelApp app(Pose(Platform::SimulatedPhone::FaceUp), std::move(store));
    app.Measure();
    app.SetScreen(shape.width, shape.height);
    app.engine.GetScreen().dpi = shape.dpi;
    app.Start(0.3);
    for (const Step& step : Walk()) {
        step.act(app);
        // One more frame after the action lets late changes reach the layout before it is
        // measured.
        app.Step();
        std::vector<const GameObject*> roots;
        for (const char* name : step.roots) {
            if (const GameObject* root = app.engine.Find(name); root && root->ActiveInHierarchy()) {
                roots.push_back(root);
            }
        }
        // Without this a misspelt or closed root would leave nothing to measure and the step would
        // pass unnoticed. It does not stop the test, so the remaining steps still run.
        EXPECT_FALSE(roots.empty()) << step.name << ": nothing to check";
        const auto keepClear = step.overLevel ? ReadoutRects(app) : std::vector<Platform::Rect>{};
        std::string faults;
        // Problems are gathered into one text, so a step reports a single failure that lists them
        // all.
        for (const std::string& problem : LayoutProblems(app, roots, keepClear)) {
            faults += "\n  " + problem;
        }
        EXPECT_TRUE(faults.empty()) << step.name << ":" << faults;
        for (int i = 0; i < step.backs; ++i) {
            Back(app);
            app.Run(0.6);
        }
    }
}

// Width and height are in pixels, followed by dots per inch, which give the physical size: 320
// pixels at 160 are 2 inches wide, while 1080 at 420 are only about 2.6.
INSTANTIATE_TEST_SUITE_P(Screen, AllScreens,
                         ::testing::ValuesIn(ShapesInLanguages({{"Small320x480", 320, 480, 160},
                                                                {"Small320x568", 320, 568, 160},
                                                                {"Phone720x1280", 720, 1280, 320},
                                                                {"Phone1080x2400", 1080, 2400, 420},
                                                                {"Tablet1600x2560", 1600, 2560, 320},
                                                                {"Landscape2400x1080", 2400, 1080, 420},
                                                                {"Monitor3840x2160", 3840, 2160, 160}},
                                                               {"de", "en", "es", "fr", "pl", "pt-BR", "uk"})),
                         ShapeAndLanguageName);
