/*
 * Runs the built program on a fixed script that saves three readings, then checks the forms in
 * which they leave it: the exported CSV, a card's copied line and the files written by --export.
 * SaveAndExport writes the script, runs the app and returns its trace, in which the exported path
 * and the copied text appear as fields of a frame. Each test has its own scratch directory, whose
 * data folder keeps the saved readings after the run, so a second start of the program can export
 * them again. Python's csv module serves as the independent reader.
 */
#include "HeadlessRun.h"
#include "ScratchDir.h"
#include "records/SaveData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

// Saved readings leaving the app through the clipboard's export, a card's copy control and
// --export, read back by a CSV reader that is not ours.
namespace {

// Three readings with notes a spreadsheet trips over, the newest first in the list.
constexpr const char* kScript = R"(1 pose 0 -0.2588 -0.9659
1.5 tap saveButton
2 tap noteField
2.1 type =SUM(A1), "quoted"
2.3 tap saveConfirm
3 tap saveButton
3.5 tap noteField
3.6 type Кухня 🙂 כן 水平
3.7 enter
3.8 type second, line
4 tap saveConfirm
5 tap saveButton
5.5 tap saveConfirm
6.5 tap clipboardButton
7.5 tap exportButton
8 tap recordShare.1
)";

// The notes as stored, newest first, and as the CSV must give them back.
const std::vector<std::string> kStoredNotes = {"", "Кухня 🙂 כן 水平\nsecond, line", "=SUM(A1), \"quoted\""};
// Differs from the stored notes only in the last entry, where an apostrophe goes before the equals
// sign so that a spreadsheet takes the cell as text and not as a formula.
const std::vector<std::string> kCsvNotes = {"", "Кухня 🙂 כן 水平\nsecond, line", "'=SUM(A1), \"quoted\""};

// Gives the command's exit status, or -1 when it did not exit normally, for example when a signal
// ended it.
int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The file's rows as Python's csv module reads them.
nlohmann::json PythonCsvRows(const ScratchDir& dir, const std::filesystem::path& csv) {
    // The utf-8-sig codec drops a leading byte order mark, newline='' leaves line breaks inside
    // quoted fields to the csv module, and strict makes malformed input raise an error, which
    // reaches the check below as a nonzero exit status.
    const std::string reader = "import csv, json, sys\n"
                               "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                               "    json.dump(list(csv.reader(f, strict=True)), sys.stdout)\n";
    WriteFile(dir / "read.py", reader);
    EXPECT_EQ(
        Shell("python3 " + (dir / "read.py").string() + " " + csv.string() + " > " + (dir / "rows.json").string()), 0);
    return nlohmann::json::parse(ReadFile(dir / "rows.json"));
}

std::vector<nlohmann::json> SaveAndExport(const ScratchDir& dir) {
    WriteFile(dir / "script.txt", kScript);
    // The fixed clock makes the dates and the file name predictable, and 9 seconds leave room
    // after the last scripted tap at 8.
    const RunResult run = RunHeadless(dir, "--clock 2026-03-05T09:07 --documents-dir " + (dir / "docs").string() +
                                               " --duration 9 --script " + (dir / "script.txt").string() + " --trace " +
                                               (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.errors;
    return ReadTrace(dir / "t.jsonl");
}

// Returns the first exported path in the trace, or an empty string when no frame reports one.
std::string Exported(const std::vector<nlohmann::json>& trace) {
    for (const nlohmann::json& frame : trace) {
        if (!frame["exported"].is_null()) {
            return frame["exported"];
        }
    }
    return "";
}

} // namespace

TEST(Export, ClipboardExportIsReadBackFieldForFieldByPythonsCsvReader) {
    ScratchDir dir;
    const std::vector<nlohmann::json> trace = SaveAndExport(dir);
    const std::string exported = Exported(trace);
    ASSERT_EQ(exported, (dir / "docs" / "spirit-level-readings-2026-03-05.csv").string());

    const nlohmann::json rows = PythonCsvRows(dir, exported);
    // The header and three readings; the note with a line break in it must still count as one row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], nlohmann::json::parse(R"(["date","vertical_deg","horizontal_deg","center_deg",
        "vertical","horizontal","center","unit","note","held"])"));
    for (size_t i = 0; i < kCsvNotes.size(); ++i) {
        const nlohmann::json& row = rows[i + 1];
        EXPECT_EQ(row[0], "2026-03-05T09:07");
        // The scripted pose has y = -0.2588, and sin 15° is 0.2588, hence 15 degrees.
        EXPECT_NEAR(std::stod(row[1].get<std::string>()), 15.0, 0.01);
        EXPECT_EQ(row[4], "15.0°");
        EXPECT_EQ(row[5], "0.0°");
        EXPECT_EQ(row[7], "°");
        EXPECT_EQ(row[8], kCsvNotes[i]) << i;
        EXPECT_EQ(row[9], "false");
    }
}

TEST(Export, CardCopiesItsReadingAsOneLine) {
    ScratchDir dir;
    const std::vector<nlohmann::json> trace = SaveAndExport(dir);
    // Gathers the copies of all frames, so a second copy would fail the comparison as surely as a
    // wrong one. The script taps recordShare.1, the middle reading counting from zero, and the
    // line break in its note comes out as a space.
    std::vector<std::string> copied;
    for (const nlohmann::json& frame : trace) {
        if (!frame["copied"].is_null()) {
            copied.push_back(frame["copied"]);
        }
    }
    EXPECT_EQ(copied, std::vector<std::string>{
                          "15.0° · 0.0° · 15.0° — 5/3/2026 9:07 — Кухня 🙂 כן 水平 second, line"});
}

TEST(Export, CommandLineWritesTheSameCsvAndJsonThatReadsBack) {
    ScratchDir dir;
    const std::string exported = Exported(SaveAndExport(dir));
    // Points at the data directory that the headless run has just filled.
    const std::string program = std::string(SPIRIT_LEVEL_BINARY) + " --data-dir " + (dir / "data").string();
    ASSERT_EQ(Shell(program + " --export " + (dir / "out.csv").string()), 0);
    EXPECT_EQ(ReadFile(dir / "out.csv"), ReadFile(exported));

    ASSERT_EQ(Shell(program + " --export " + (dir / "out.json").string()), 0);
    // Starts as true, so the check below passes only if FromText clears it.
    bool damaged = true;
    const std::optional<SaveData> data = SaveData::FromText(ReadFile(dir / "out.json"), damaged);
    ASSERT_TRUE(data);
    EXPECT_FALSE(damaged);
    std::vector<std::string> notes;
    for (const MeasureRecordRef& record : data->records) {
        notes.push_back(record->text);
    }
    EXPECT_EQ(notes, kStoredNotes);

    // A dash as the file name sends the CSV to standard output.
    ASSERT_EQ(Shell(program + " --export - > " + (dir / "stdout.csv").string()), 0);
    EXPECT_EQ(ReadFile(dir / "stdout.csv"), ReadFile(exported));
}

TEST(Export, ExportNeverWritesOverAnEarlierFile) {
    ScratchDir dir;
    // The file is put in place before the run, so the export finds its usual name taken and must
    // add -2.
    std::filesystem::create_directories(dir / "docs");
    WriteFile(dir / "docs" / "spirit-level-readings-2026-03-05.csv", "kept");
    EXPECT_EQ(Exported(SaveAndExport(dir)), (dir / "docs" / "spirit-level-readings-2026-03-05-2.csv").string());
    EXPECT_EQ(ReadFile(dir / "docs" / "spirit-level-readings-2026-03-05.csv"), "kept");
}
