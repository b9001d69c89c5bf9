/*
 * Runs scripts of taps and typing through the headless runner in a scratch folder, then checks the
 * trace it wrote and the settings database it left. Running again in the same folder stands for a
 * restart: the database under data carries over, while the script and trace are written anew. The
 * saved list is one JSON text under the key local_save, read back here with SQLite directly. The
 * last two tests build a LevelApp in the test process to measure buttons and cards on screen.
 */
#include "HeadlessRun.h"
#include "LevelApp.h"
#include "ScratchDir.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "records/Clipboard.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

// Saved readings through the runner: saving with notes, finding them after a restart, removing
// one with a double tap, clearing, and a damaged list.
namespace {

// A fixed clock makes the date in a saved record predictable: the tests expect day 5 and minute 7.
constexpr const char* kClock = "--clock 2024-03-05T09:07";

// Runs a script in dir and returns its trace, one frame every 1/60 s.
std::vector<nlohmann::json> RunRecords(const ScratchDir& dir, const std::string& script, double seconds) {
    WriteFile(dir / "script.txt", script);
    const RunResult run =
        RunHeadless(dir, std::string(kClock) + " --script " + (dir / "script.txt").string() + " --duration " +
                             std::to_string(seconds) + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return ReadTrace(dir / "t.jsonl");
}

// The frame that starts at t.
const nlohmann::json& At(const std::vector<nlohmann::json>& trace, double t) {
    // 1.5 s is 90 frames, so index 89. Rounding matters because a product such as 3.8 * 60 may
    // fall just short of a whole number. A time past the end makes at() throw, as does 0, whose
    // index wraps around.
    return trace.at(static_cast<size_t>(std::lround(t * 60.0)) - 1);
}

// Every key of the settings database with its text.
std::map<std::string, std::string> Keys(const ScratchDir& dir) {
    std::map<std::string, std::string> keys;
    sqlite3* db = nullptr;
    // Read-only, so a missing database gives an empty map instead of a new file.
    if (sqlite3_open_v2((dir / "data" / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The cast gives numbers stored in the table as text too. If the query cannot be prepared,
        // statement stays null and the loop is skipped.
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM settings", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite owns the returned text and may reuse it at the next step, so it is copied
            // into the map at once; a NULL value becomes an empty string.
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            keys[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = value ? value : "";
        }
        sqlite3_finalize(statement);
    }
    // The handle has to be closed even when opening failed, and the statement finalized before it,
    // or the close is refused.
    sqlite3_close(db);
    return keys;
}

std::vector<std::string> StoredNotes(const ScratchDir& dir) {
    std::vector<std::string> notes;
    const nlohmann::json stored = nlohmann::json::parse(Keys(dir)["local_save"]);
    for (const auto& record : stored["records"]) {
        notes.push_back(record["text"]);
    }
    return notes;
}

// Holds what JSON has to escape, quotes, a backslash and a line break, and a letter outside ASCII.
// kThreeSaves types the same text, with enter for the line break.
const std::string kFirstNote = "Shelf \"top\" \\ left\nż";

// Three saves with notes, each in its own opening of the popup.
const char* kThreeSaves = "1.0 tap saveButton\n"
                          "1.6 type Shelf \"top\" \\ left\n"
                          "1.7 enter\n"
                          "1.8 type ż\n"
                          "2.0 tap saveConfirm\n"
                          "2.1 tap saveConfirm\n" // the popup is closing: nothing more is stored
                          "2.8 tap saveButton\n"
                          "3.4 type second\n"
                          "3.6 tap saveConfirm\n"
                          "4.4 tap saveButton\n"
                          "5.0 type third\n"
                          "5.2 tap saveConfirm\n";

} // namespace

TEST(Records, SavedReadingsComeBackNewestFirstAfterARestart) {
    ScratchDir dir;
    const auto saving = RunRecords(dir, kThreeSaves, 6);
    EXPECT_EQ(At(saving, 1.5)["screens"], nlohmann::json::array({"save"}));
    // The second tap on saveConfirm at 2.1 has passed by now and must not have added a record.
    EXPECT_EQ(At(saving, 2.5)["records"], 1);
    EXPECT_EQ(saving.back()["records"], 3);
    EXPECT_EQ(saving.back()["screens"], nlohmann::json::array());

    const auto reading = RunRecords(dir, "1.0 tap clipboardButton\n", 2);
    EXPECT_EQ(reading.back()["screens"], nlohmann::json::array({"clipboard"}));
    EXPECT_EQ(reading.back()["records"], 3);
    EXPECT_EQ(reading.back()["cards"], nlohmann::json::array({0, 1, 2}));
    EXPECT_EQ(StoredNotes(dir), (std::vector<std::string>{"third", "second", kFirstNote}));
    // ordered_json keeps the members in the order of the file; plain json would sort them by name
    // and hide a change of order.
    const auto stored = nlohmann::ordered_json::parse(Keys(dir)["local_save"]);
    EXPECT_EQ(stored["version"], 1);
    for (const auto& record : stored["records"]) {
        std::vector<std::string> members;
        for (const auto& [name, value] : record.items()) {
            members.push_back(name);
        }
        EXPECT_EQ(members, (std::vector<std::string>{"var1", "var2", "var3", "rot", "day", "month", "year", "hour",
                                                     "minute", "text", "layoutIndex", "unit", "format", "held"}));
        EXPECT_EQ(record["held"], false);
        EXPECT_EQ(record["day"], 5);
        EXPECT_EQ(record["minute"], 7);
    }
}

TEST(Records, ADoubleTapRemovesOneAndClearingAsksFirst) {
    ScratchDir dir;
    RunRecords(dir, kThreeSaves, 6);
    // The taps on recordRemove.1 at 2.0 and 3.5 are 1.5 s apart and remove nothing; the one at 3.9
    // follows the last by 0.4 s and removes the reading.
    const auto trace = RunRecords(dir,
                                  "1.0 tap clipboardButton\n"
                                  "2.0 tap recordRemove.1\n"
                                  "3.5 tap recordRemove.1\n" // too late for a double tap: the hint again
                                  "3.9 tap recordRemove.1\n"
                                  "5.0 tap clearButton\n"
                                  "5.5 tap clearCancel\n"
                                  "6.0 tap clearButton\n"
                                  "6.5 tap clearConfirm\n",
                                  7);
    EXPECT_EQ(At(trace, 2.4)["records"], 3) << "one tap only shows the hint";
    EXPECT_TRUE(At(trace, 2.4)["popup"].is_string());
    EXPECT_EQ(At(trace, 3.8)["records"], 3);
    EXPECT_EQ(At(trace, 4.0)["records"], 2);
    // Cards are numbered by their place in the list, so removing number 1 of three leaves 0 and 1,
    // not 0 and 2.
    EXPECT_EQ(At(trace, 4.8)["cards"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(At(trace, 5.9)["records"], 2) << "cancelling keeps them";
    EXPECT_EQ(At(trace, 6.4)["records"], 2) << "the clear control only asks";
    EXPECT_EQ(trace.back()["records"], 0);
    EXPECT_EQ(trace.back()["cards"], nlohmann::json::array());
    EXPECT_EQ(nlohmann::json::parse(Keys(dir)["local_save"])["records"], nlohmann::json::array());
}

TEST(Records, ARemovedReadingStaysGoneAfterARestart) {
    ScratchDir dir;
    RunRecords(dir, kThreeSaves, 6);
    RunRecords(dir, "1.0 tap clipboardButton\n2.0 tap recordRemove.1\n2.3 tap recordRemove.1\n", 3);
    EXPECT_EQ(StoredNotes(dir), (std::vector<std::string>{"third", kFirstNote}));
}

TEST(Records, ADamagedListIsKeptAsideAndTheAppStarts) {
    ScratchDir dir;
    // The text stops before the object and the array are closed, so it cannot be parsed as JSON.
    const std::string damaged = R"({"version":1,"records":[{"var1":1,"text":"lost?")";
    {
        // The block closes the store before the app opens the same database.
        Platform::SqliteSettingsStore store(dir / "data" / "settings.db");
        store.SetString("local_save", damaged);
    }
    const auto trace = RunRecords(dir, "1.0 tap saveButton\n1.6 type after\n1.8 tap saveConfirm\n", 3);
    EXPECT_EQ(trace.back()["records"], 1);
    // One more start with the list now whole: it must not set aside a second copy, as kept has to
    // hold exactly one.
    RunRecords(dir, "0.5 quit\n", 1);
    std::vector<std::string> kept;
    for (const auto& [key, value] : Keys(dir)) {
        if (key.starts_with("local_save.damaged-")) {
            kept.push_back(value);
        }
    }
    EXPECT_EQ(kept, std::vector<std::string>{damaged});
    EXPECT_EQ(StoredNotes(dir), std::vector<std::string>{"after"});
}

TEST(Records, TheSaveAndClipboardButtonsSitInTheBottomBarOnScreen) {
    LevelApp app;
    app.Start();
    for (const char* name : {"saveButton", "clipboardButton"}) {
        const Platform::Rect rect = Platform::UI::RectTransform::Of(*app.engine.Find(name)).ScreenRect();
        EXPECT_GE(rect.y, 0.0f) << name;
        EXPECT_LE(rect.y + rect.height, 400.0f) << name << ": near the bottom edge";
        EXPECT_GE(rect.x, 0.0f) << name;
    }
}

// The list reserves for each card the height the card then takes: on a narrow and a wide
// phone, with no note, a short one, one of two lines and the longest, the cards stand one
// spacing apart, none over the next.
TEST(Records, TheClipboardsCardsStandOneSpacingApartWhateverTheirNotes) {
    struct Shape {
        int width, height;
        float dpi;
    };
    std::string longest;
    while (longest.size() < SaveManager::MaxNoteLength) {
        longest += "a shim under the back foot, ";
    }
    // The loop may overshoot by part of a phrase; the cut brings the note to exactly the longest
    // length allowed.
    longest.resize(SaveManager::MaxNoteLength);
    for (const Shape shape : {Shape{320, 568, 160}, Shape{1080, 2400, 420}}) {
        SCOPED_TRACE(shape.width);
        LevelApp app;
        app.Measure();
        app.SetScreen(shape.width, shape.height);
        app.engine.GetScreen().dpi = shape.dpi;
        app.Start();
        // Newest first: the longest note on top.
        for (const std::string& note : {std::string(), std::string("Door frame"), std::string("two\nlines"), longest}) {
            SaveManager::Instance->save(std::make_shared<MeasureRecord>(), note);
        }
        app.Tap("clipboardButton");
        app.Run(0.8);
        const Clipboard& list = *app.engine.Find("clipboard")->GetComponentInChildren<Clipboard>();
        const auto& records = SaveManager::Records();
        ASSERT_NE(list.CardOf(*records[0]), nullptr);
        // Two cards have to exist, or the loop below could end without comparing a pair.
        ASSERT_NE(list.CardOf(*records[1]), nullptr);
        // spacing is given for 160 dpi: at 420 dpi one unit is 2.625 pixels, which makes the wide
        // screen 1080 / 2.625 = 411 units across and the narrow one 320.
        const float spacing = list.spacing * shape.dpi / 160;
        for (size_t i = 0; i + 1 < records.size(); ++i) {
            const PiecePaper* card = list.CardOf(*records[i]);
            const PiecePaper* next = list.CardOf(*records[i + 1]);
            if (!card || !next) {
                break; // below the screen
            }
            const Platform::Rect above = Platform::UI::RectTransform::Of(card->GetGameObject()).ScreenRect();
            const Platform::Rect below = Platform::UI::RectTransform::Of(next->GetGameObject()).ScreenRect();
            EXPECT_NEAR(above.YMin() - below.YMax(), spacing, 1.0f) << "between cards " << i << " and " << i + 1;
        }
    }
}
