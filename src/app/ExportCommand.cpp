/*
 * Turns the saved readings into one text, as CSV or JSON by the file's extension, and then writes
 * that text to standard output or a file. The whole text is made before the output is opened, and
 * messages go to standard error, so they never mix with exported data.
 */
#include "app/ExportCommand.h"

#include "platform/backends/native/SqliteSettingsStore.h"
#include "records/RecordExport.h"
#include "records/SaveData.h"

#include <cctype>
#include <fstream>
#include <iostream>

namespace App {

namespace {

// Ignores case, so "level.JSON" counts as JSON. "-" has no extension and therefore gives CSV.
bool IsJson(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        // tolower is undefined for negative values, which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".json";
}

std::string ExportText(const std::filesystem::path& file, const std::filesystem::path& database) {
    std::error_code ec;
    // Without a database the export is a valid empty document. Returning here also means that no
    // store is opened on a missing file.
    if (!std::filesystem::exists(database, ec)) {
        std::cerr << "spirit-level: no saved readings in " << database.parent_path().string() << "\n";
        return IsJson(file) ? SaveData{}.ToText() : RecordExport::ToCsv({});
    }
    Platform::SqliteSettingsStore store(database);
    const SaveData data = SaveData::Load(store);
    return IsJson(file) ? data.ToText() : RecordExport::ToCsv(data.records);
}

} // namespace

int ExportRecords(const Options& options) {
    const std::filesystem::path& file = *options.exportFile;
    const std::string text = ExportText(file, options.dataDir / "settings.db");
    if (file == "-") {
        std::cout << text << std::flush;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // test below.
    out.close();
    if (!out) {
        std::cerr << "spirit-level: could not write " << file.string() << "\n";
        return 1;
    }
    return 0;
}

} // namespace App
