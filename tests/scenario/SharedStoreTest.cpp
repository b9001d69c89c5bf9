#include "HeadlessRun.h"
#include "LevelApp.h"
#include "ScratchDir.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "records/SaveManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Saved readings where the store is shared or odd: two instances at once, a lock at the start,
// stored text the reader does not give back whole, a table that refuses writes, the older form.
namespace {

namespace fs = std::filesystem;

fs::path Database(const ScratchDir& dir) { return dir / "data" / "settings.db"; }

// SQL on the database as another program would run it; value (if any) is bound to ?1 as a blob
// or text with its length.
void Sql(const ScratchDir& dir, const std::string& sql, const std::string* text = nullptr, bool blob = false) {
    fs::create_directories(dir / "data");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database(dir).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (text && blob) {
        sqlite3_bind_blob(statement, 1, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (text) {
        sqlite3_bind_text(statement, 1, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    const int step = sqlite3_step(statement);
    EXPECT_TRUE(step == SQLITE_DONE || step == SQLITE_ROW) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

const char* kTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

void PutString(const ScratchDir& dir, const std::string& key, const std::string& text, bool blob = false) {
    Sql(dir, kTable);
    Sql(dir, "INSERT OR REPLACE INTO settings VALUES ('" + key + "', 'string', ?1)", &text, blob);
}

// Every row, its value as the bytes stored (NUL bytes and all).
std::multimap<std::string, std::string> Rows(const ScratchDir& dir) {
    std::multimap<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(Database(dir).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* value = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            rows.emplace(key, std::string(value ? value : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1))));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// The values kept aside under key + ".damaged-…".
std::vector<std::string> KeptAside(const ScratchDir& dir, const std::string& key) {
    std::vector<std::string> kept;
    for (const auto& [name, value] : Rows(dir)) {
        if (name.starts_with(key + ".damaged-")) {
            kept.push_back(value);
        }
    }
    return kept;
}

std::vector<std::string> StoredNotes(const ScratchDir& dir) {
    std::vector<std::string> notes;
    const auto rows = Rows(dir);
    const auto found = rows.find("local_save");
    if (found != rows.end()) {
        const nlohmann::json stored = nlohmann::json::parse(found->second);
        for (const auto& record : stored["records"]) {
            notes.push_back(record["text"]);
        }
    }
    return notes;
}

// A script that saves a reading every 1.8 s from t, each with the note prefix + its number,
// numbered from first.
std::string Saves(const std::string& prefix, int count, double t = 1.0, int first = 1) {
    std::string script;
    for (int i = first; i < first + count; ++i, t += 1.8) {
        script += std::to_string(t) + " tap saveButton\n" + std::to_string(t + 0.6) + " type " + prefix +
                  std::to_string(i) + "\n" + std::to_string(t + 0.8) + " tap saveConfirm\n";
    }
    return script;
}

const std::string kArguments = " --clock 2024-03-05T09:07 --duration 30 ";

// Whether the log says something went wrong. On a loaded machine a write may wait out the other
// instance's lock; the readings not being saved then is no error once the retry has written them.
bool HasUnsettledError(std::string_view log) {
    constexpr std::string_view retried = "error: The saved readings could not be written";
    for (size_t error = log.find("error:"); error != std::string_view::npos; error = log.find("error:", error + 1)) {
        if (!log.substr(error).starts_with(retried) || log.find("change(s) written", error) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Runs the headless app once for each script, all at the same time on dir's store; returns each
// run's trace.
std::vector<std::vector<nlohmann::json>> RunAtOnce(const ScratchDir& dir, const std::vector<std::string>& scripts) {
    std::string command;
    for (size_t i = 0; i < scripts.size(); ++i) {
        const std::string n = std::to_string(i);
        WriteFile(dir / ("script" + n), scripts[i]);
        command += std::string(SPIRIT_LEVEL_BINARY) + " --headless --data-dir " + (dir / "data").string() + kArguments +
                   "--script " + (dir / ("script" + n)).string() + " --trace " + (dir / ("trace" + n)).string() +
                   " >/dev/null 2>" + (dir / ("errors" + n)).string() + " & ";
    }
    const int status = std::system((command + "wait").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::vector<nlohmann::json>> traces;
    for (size_t i = 0; i < scripts.size(); ++i) {
        traces.push_back(ReadTrace(dir / ("trace" + std::to_string(i))));
        const std::string errors = ReadFile(dir / ("errors" + std::to_string(i)));
        EXPECT_FALSE(HasUnsettledError(errors)) << errors;
    }
    return traces;
}

std::vector<std::string> Sorted(std::vector<std::string> notes) {
    std::sort(notes.begin(), notes.end());
    return notes;
}

RunResult RunScript(const ScratchDir& dir, const std::string& script, double seconds = 3) {
    WriteFile(dir / "script.txt", script);
    return RunHeadless(dir, "--clock 2024-03-05T09:07 --script " + (dir / "script.txt").string() + " --duration " +
                                std::to_string(seconds) + " --trace " + (dir / "t.jsonl").string());
}

} // namespace

// Two windows on one store: each change applies to what is stored now, so neither undoes the
// other's, and each shows the other's saves within a frame.
TEST(SharedStore, TwoInstancesSavingAtOnceKeepEverySaveAndSeeEachOthers) {
    for (int trial = 0; trial < 20; ++trial) {
        ScratchDir dir;
        const auto traces = RunAtOnce(dir, {Saves("a", 10), Saves("b", 10)});
        std::vector<std::string> expected;
        for (int i = 1; i <= 10; ++i) {
            expected.push_back("a" + std::to_string(i));
            expected.push_back("b" + std::to_string(i));
        }
        ASSERT_EQ(Sorted(StoredNotes(dir)), Sorted(expected)) << "trial " << trial;
        ASSERT_FALSE(traces[0].empty() || traces[1].empty());
        // The run that ended last shows every save; the other saw some of the later one's.
        const bool firstEndedLast = fs::last_write_time(dir / "trace0") > fs::last_write_time(dir / "trace1");
        EXPECT_EQ(traces[firstEndedLast ? 0 : 1].back()["records"], 20) << "trial " << trial;
        int seen = 0;
        for (const auto& frame : traces[firstEndedLast ? 1 : 0]) {
            seen = std::max(seen, frame["records"].get<int>());
        }
        EXPECT_GT(seen, 10) << "trial " << trial << ": the other's saves show";
    }
}

// Removing and clearing in one instance while the other saves: a clear never comes back, and
// what was saved after it stays.
TEST(SharedStore, RemovalsAndAClearInOneInstanceDoNotUndoTheOthersSaves) {
    ScratchDir dir;
    RunAtOnce(dir, {Saves("old", 3)});
    RunAtOnce(dir, {Saves("a", 6, 12.0), "1.0 tap clipboardButton\n"
                                         "2.0 tap recordRemove.0\n2.3 tap recordRemove.0\n"
                                         "3.0 tap clearButton\n3.5 tap clearConfirm\n"});
    // However the two runs met in time: the saves after the clear, newest first, and nothing of
    // what was cleared.
    const std::vector<std::string> notes = StoredNotes(dir);
    std::vector<std::string> afterClear;
    for (int i = 6; i > 6 - static_cast<int>(notes.size()); --i) {
        afterClear.push_back("a" + std::to_string(i));
    }
    EXPECT_EQ(notes, afterClear);
}

// A database held under an exclusive lock past the wait at the start: nothing could be read,
// so nothing of the run is written over it; once free, it is read and the save goes on top.
TEST(SharedStore, AStoreLockedAtTheStartIsReadWhenFreeAndNeverWrittenOver) {
    ScratchDir dir;
    const std::string old = R"({"version":1,"records":[{"var1":2,"text":"old2"},{"var1":1,"text":"old1"}]})";
    Sql(dir, "PRAGMA journal_mode=DELETE");
    PutString(dir, "local_save", old);
    Sql(dir, "INSERT INTO settings VALUES ('calibrationIndex', 'int', 1), ('last_save', 'int', 1), "
             "('key0text', 'string', 'older')");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(Database(dir).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LevelApp app({0, 0, -1},
                     std::make_unique<Platform::SqliteSettingsStore>(Database(dir), std::chrono::milliseconds(20)));
        app.Start();
        EXPECT_TRUE(SaveManager::Records().empty()) << "nothing could be read";
        SaveManager::Instance->save(SaveManager::Instance->GetSave(), "new");
        app.Run(2.0);
        sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        app.Run(2.5);
        ASSERT_EQ(SaveManager::Records().size(), 4u);
        EXPECT_EQ(SaveManager::Records()[0]->text, "new");
    }
    sqlite3_close(holder);
    EXPECT_EQ(StoredNotes(dir), (std::vector<std::string>{"new", "older", "old2", "old1"}));
    const auto rows = Rows(dir);
    EXPECT_EQ(rows.find("calibrationIndex")->second, "1") << "the slot in force is not reset";
    EXPECT_EQ(rows.count("last_save"), 0u) << "converted once, in the transaction that wrote the list";
    ASSERT_EQ(RunScript(dir, "").status, 0);
    EXPECT_EQ(ReadTrace(dir / "t.jsonl").back()["records"], 4) << "the older form is not read again";
    EXPECT_EQ(ReadTrace(dir / "t.jsonl").back()["calibration"]["index"], 1);
}

// Stored text that the reader would not give back whole is kept aside, byte for byte, before
// the first write over it, and once however often the app starts.
TEST(SharedStore, TextTheReaderWouldNotGiveBackIsKeptAsideOnceBeforeAWrite) {
    const std::string record = R"({"var1":4,"text":"whole"})";
    struct Case {
        const char* name;
        std::string text;
        int readable;
    };
    const Case cases[] = {
        {"a NUL inside",
         R"({"version":1,"records":[)" + record + R"(,{"text":"a)" + std::string(1, '\0') + std::string(300, 'z') +
             "\"}]}",
         1},
        {"a rejected value", R"({"version":1,"records":[{"var1":"n/a","text":"first"}]})", 1},
        {"a repeated member", R"({"version":1,"records":[{"text":"first","text":"second"}]})", 1},
        {"an unknown member", R"({"version":1,"records":[{"text":"first","site":"north wall"}]})", 1},
        {"cut short", R"({"version":1,"records":[)" + record + "," + record + R"(,{"var1":3,"te)", 2},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        PutString(dir, "local_save", c.text);
        for (int start = 0; start < 3; ++start) {
            ASSERT_EQ(RunScript(dir, "").status, 0);
            EXPECT_EQ(ReadTrace(dir / "t.jsonl").back()["records"], c.readable) << c.name << ": what could be read";
        }
        EXPECT_TRUE(KeptAside(dir, "local_save").empty()) << c.name << ": nothing is written, nothing copied";
        ASSERT_EQ(RunScript(dir, Saves("new", 1)).status, 0);
        ASSERT_EQ(RunScript(dir, Saves("newer", 1)).status, 0);
        EXPECT_EQ(KeptAside(dir, "local_save"), std::vector<std::string>{c.text}) << c.name;
        EXPECT_EQ(ReadTrace(dir / "t.jsonl").back()["records"], c.readable + 2) << c.name;
    }
}

// The list stored with another type than text is kept aside, as it is, before it is replaced.
TEST(SharedStore, AListStoredAsAnotherTypeIsKeptAsideBeforeItIsReplaced) {
    struct Case {
        const char* name;
        const char* type;
        const char* value;
    };
    for (const Case& c : {Case{"a blob", "string", "X'7B7D'"}, Case{"an int", "int", "7"},
                          Case{"a float", "float", "2.5"}, Case{"text typed as int", "int", "'{}'"}}) {
        ScratchDir dir;
        Sql(dir, kTable);
        Sql(dir, std::string("INSERT INTO settings VALUES ('local_save', '") + c.type + "', " + c.value + ")");
        const auto before = Rows(dir).find("local_save")->second;
        ASSERT_EQ(RunScript(dir, Saves("new", 1)).status, 0);
        EXPECT_EQ(KeptAside(dir, "local_save"), std::vector<std::string>{before}) << c.name;
        EXPECT_EQ(StoredNotes(dir), std::vector<std::string>{"new1"}) << c.name;
    }
}

// A table that lost its unique key still takes writes; one that refuses them says why, keeps
// the reading shown and waiting, tells the user once and writes it when it can.
TEST(SharedStore, AWriteThatFailsSaysWhyIsRetriedAndToldOnce) {
    {
        ScratchDir dir;
        Sql(dir, "CREATE TABLE settings (key TEXT, type TEXT, value)");
        Sql(dir, "INSERT INTO settings VALUES ('SlopeUnit', 'int', 1)");
        ASSERT_EQ(RunScript(dir, Saves("kept", 1)).status, 0);
        EXPECT_EQ(StoredNotes(dir), std::vector<std::string>{"kept1"}) << "no unique key";
    }
    ScratchDir dir;
    Sql(dir, kTable);
    Sql(dir, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no room here'); END");
    const RunResult run = RunScript(dir, Saves("lost", 2), 4);
    const auto trace = ReadTrace(dir / "t.jsonl");
    EXPECT_NE(run.errors.find("no room here"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("not an error"), std::string::npos) << run.errors;
    EXPECT_EQ(trace.back()["records"], 2) << "shown while waiting";
    size_t told = 0;
    for (size_t at = 0; (at = run.errors.find("could not be written", at)) != std::string::npos; ++at) {
        ++told;
    }
    EXPECT_EQ(told, 1u) << run.errors;
    bool shown = false;
    for (const auto& frame : trace) {
        shown = shown || frame["popup"] == "Readings are not being saved";
    }
    EXPECT_TRUE(shown);

    Sql(dir, "DROP TRIGGER refuse");
    ASSERT_EQ(RunScript(dir, Saves("later", 1)).status, 0);
    EXPECT_EQ(StoredNotes(dir), std::vector<std::string>{"later1"}) << "an unwritten save is no stored save";
}

// The older form's count claims far more records than there are: only those are converted, at
// once, and the count goes in the same transaction.
TEST(SharedStore, AHugeOlderCountConvertsTheRecordsThereAtOnce) {
    ScratchDir dir;
    Sql(dir, kTable);
    Sql(dir, "INSERT INTO settings VALUES ('last_save', 'int', 2147483647), ('key0text', 'string', 'zero'), "
             "('key1var1', 'float', 1.5), ('key7day', 'int', 3)");
    ASSERT_EQ(RunScript(dir, "").status, 0);
    EXPECT_EQ(ReadTrace(dir / "t.jsonl").back()["records"], 3);
    EXPECT_EQ(StoredNotes(dir), (std::vector<std::string>{"", "", "zero"}));
    EXPECT_EQ(Rows(dir).count("last_save"), 0u);
}

namespace {

// A runner started in the background, to be killed.
pid_t Spawn(const ScratchDir& dir, const std::string& name, const std::string& script) {
    WriteFile(dir / (name + ".txt"), script);
    const std::string command = "exec " + std::string(SPIRIT_LEVEL_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + kArguments + "--script " + (dir / (name + ".txt")).string() +
                                " --trace " + (dir / (name + ".jsonl")).string() + " >/dev/null 2>" +
                                (dir / (name + ".log")).string();
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The last simulated time a killed run's trace reached: every action due a few frames before
// it was done, and acknowledged.
double ReachedTime(const ScratchDir& dir, const std::string& name) {
    std::ifstream in(dir / (name + ".jsonl"));
    double reached = 0.0;
    for (std::string line; std::getline(in, line);) {
        if (const auto frame = nlohmann::json::parse(line, nullptr, false); frame.is_object()) {
            reached = frame["t"].get<double>();
        }
    }
    return reached;
}

} // namespace

// Two instances on one store, each killed (SIGKILL) at a random moment while one saves, removes
// and clears and the other saves: the store stays sound and holds every save that either
// acknowledged, less those a removal may have taken. SPIRIT_KILL_RUNS sets how many runs (the
// long check: 200).
TEST(SharedStore, KilledInstancesLoseNoAcknowledgedSave) {
    const char* wanted = std::getenv("SPIRIT_KILL_RUNS");
    const int runs = wanted ? std::atoi(wanted) : 4;
    std::mt19937 random(24);
    std::uniform_int_distribution<int> delay(10, 700);
    for (int run = 0; run < runs; ++run) {
        ScratchDir dir;
        const bool clears = run % 2 == 0;
        // With a clear, it comes first, and the other instance starts once it is done: the clear
        // can take none of the other's saves, and every save is checked.
        const double first = clears ? 2.5 : 1.0;
        std::string a = clears ? "0.5 tap clipboardButton\n1.0 tap clearButton\n1.5 tap clearConfirm\n"
                                 "2.0 tap clipboardClose\n"
                               : "";
        a += Saves("a", 3, first);
        const double removal = first + 3 * 1.8;
        a += std::to_string(removal) + " tap clipboardButton\n" + std::to_string(removal + 0.8) +
             " tap recordRemove.0\n" + std::to_string(removal + 1.0) + " tap recordRemove.0\n" +
             std::to_string(removal + 1.6) + " tap clipboardClose\n" + Saves("a", 3, removal + 2.5, 4);
        const pid_t first_instance = Spawn(dir, "a", a);
        while (clears && ReachedTime(dir, "a") < 1.6) {
            usleep(2000);
        }
        const pid_t second_instance = Spawn(dir, "b", Saves("b", 8));
        usleep(static_cast<useconds_t>(delay(random)) * 1000);
        kill(first_instance, SIGKILL);
        usleep(static_cast<useconds_t>(delay(random)) * 1000);
        kill(second_instance, SIGKILL);
        waitpid(first_instance, nullptr, 0);
        waitpid(second_instance, nullptr, 0);

        // A save is acknowledged once the frames after its confirmation ran; a removal may have
        // happened once its second tap was due.
        std::set<std::string> acknowledged;
        const auto note = [](const std::string& prefix, int i) { return prefix + std::to_string(i); };
        for (const auto& [name, start] : {std::pair<std::string, double>{"a", first}, {"b", 1.0}}) {
            const double reached = ReachedTime(dir, name);
            for (int i = 1; i <= (name == "a" ? 6 : 8); ++i) {
                const double saved = name == "a" && i > 3 ? removal + 2.5 + (i - 4) * 1.8 : start + (i - 1) * 1.8;
                const double confirmed = saved + 0.8;
                if (confirmed + 0.1 <= reached) {
                    acknowledged.insert(note(name, i));
                }
            }
        }
        const bool removed = ReachedTime(dir, "a") + 0.1 >= removal + 1.0;
        const auto rows = Rows(dir);
        std::set<std::string> stored;
        if (rows.count("local_save") > 0) {
            const auto list = nlohmann::json::parse(rows.find("local_save")->second, nullptr, false);
            ASSERT_TRUE(list.is_object()) << "run " << run << ": the list reads whole";
            for (const auto& record : list["records"]) {
                stored.insert(record["text"].get<std::string>());
            }
        }
        int lost = 0;
        for (const std::string& save : acknowledged) {
            lost += stored.contains(save) ? 0 : 1;
        }
        EXPECT_LE(lost, removed ? 1 : 0) << "run " << run << ": " << acknowledged.size() << " acknowledged, "
                                         << stored.size() << " stored\n"
                                         << ReadFile(dir / "a.log") << ReadFile(dir / "b.log");
        EXPECT_TRUE(KeptAside(dir, "local_save").empty()) << "run " << run;
    }
}
