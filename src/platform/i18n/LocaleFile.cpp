/*
 * Turns the JSON text of one language into tables of strings. Parse gives up on the whole file
 * when the text does not parse or has no "tables" object; smaller faults cost just the name, table
 * or entry concerned. Find then looks texts up in those tables.
 */
#include "platform/i18n/LocaleFile.h"

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace Platform {

std::optional<LocaleFile> LocaleFile::Parse(std::string_view text, std::string_view code) {
    const std::string what = "Locale file " + std::string(code) + ".json";
    const std::optional<Json> json = JsonText::Parse(text, what);
    if (!json) {
        return std::nullopt;
    }
    const auto tables = json->find("tables");
    if (!json->is_object() || tables == json->end() || !tables->is_object()) {
        Log::Error(what + " has no \"tables\" object");
        return std::nullopt;
    }
    LocaleFile file;
    const auto name = json->find("name");
    if (name != json->end() && name->is_string() && !name->get<std::string>().empty()) {
        file.name = name->get<std::string>();
    } else {
        Log::Warning(what + " has no \"name\"; it is listed as \"" + std::string(code) + "\"");
        file.name = std::string(code);
    }
    for (const auto& [tableName, entries] : tables->items()) {
        if (!entries.is_object()) {
            Log::Warning(what + ": table \"" + tableName + "\" is not an object and is left out");
            continue;
        }
        // The table is created before its entries are read, so one without usable entries still
        // shows up, empty, in Tables().
        Table& table = file.tables[tableName];
        for (const auto& [entry, value] : entries.items()) {
            if (value.is_string()) {
                table.emplace(entry, value.get<std::string>());
            } else {
                Log::Warning(what + ": entry \"" + tableName + "/" + entry + "\" is not a string and is left out");
            }
        }
    }
    return file;
}

// The maps compare with std::less<>, so the views are searched for without building strings. The
// result points into this object and must not outlive it; nullptr means a missing table or entry,
// while an entry with an empty text gives a pointer to an empty string.
const std::string* LocaleFile::Find(std::string_view table, std::string_view entry) const {
    const auto t = tables.find(table);
    if (t == tables.end()) {
        return nullptr;
    }
    const auto e = t->second.find(entry);
    return e == t->second.end() ? nullptr : &e->second;
}

} // namespace Platform
