/*
 * Converts the record list to and from JSON text and moves that text in and out of the settings
 * store. ToText writes the outer object by hand around the serializer's output, and FromText lets
 * SaveDataReader fill a list from parser events. Load reads and reports damage without writing,
 * while Change loads, edits and writes inside one store transaction.
 */
#include "records/SaveData.h"

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/SettingsStore.h"
#include "platform/json/JsonText.h"
#include "records/SaveDataReader.h"

#include <cstdio>
#include <ctime>

using Platform::Json;
using Platform::JsonSerializer;

namespace {

std::string UtcStamp() {
    const Platform::DateTime now = Platform::DateTime::Utc(std::time(nullptr));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02dZ", now.year, now.month, now.day, now.hour, now.minute);
    return text;
}

// Copies the text that could not be read under a key nothing else uses.
void KeepAside(Platform::SettingsStore& store, std::string_view text) {
    const std::string base = std::string(SaveData::DamagedKeyPrefix) + UtcStamp();
    std::string key = base;
    // The stamp stops at minutes, so a second damaged text in the same minute meets a taken key
    // and gets the suffix -2, the next one -3.
    for (int n = 2; store.HasKey(key); ++n) {
        key = base + "-" + std::to_string(n);
    }
    store.SetString(key, text);
    Platform::Log::Error("The saved readings could not be read whole; before they are written the text is kept "
                         "under \"" +
                         key + "\"");
}

} // namespace

std::string SaveData::ToText() const {
    std::string text = "{\"version\":";
    text.reserve(200 * records.size() + 32);
    JsonSerializer::AppendText(text, version);
    text += ",\"records\":[";
    for (size_t i = 0; i < records.size(); ++i) {
        text += i ? "," : "";
        JsonSerializer::AppendText(text, *records[i]);
    }
    text += "]}";
    return text;
}

std::string SaveData::ToText(const MeasureRecord& record) {
    std::string text;
    JsonSerializer::AppendText(text, record);
    return text;
}

std::optional<SaveData> SaveData::FromText(std::string_view text, bool& damaged) {
    // Starts as true so that both early returns report damage; only a text whose top is an object
    // gets the reader's own verdict.
    damaged = true;
    if (Platform::JsonText::NestsTooDeep(text)) {
        Platform::Log::Warning("The saved readings nest deeper than " + std::to_string(Platform::JsonText::MaxDepth) +
                               " levels and are not read");
        return std::nullopt;
    }
    SaveData data;
    SaveDataReader reader(data);
    // The result is not looked at because a text that is cut short also ends the parse with false,
    // yet its whole records are kept. The reader's flags tell the cases apart.
    Json::sax_parse(text.begin(), text.end(), &reader);
    if (reader.NotAnObject()) {
        Platform::Log::Warning("The saved readings are not a JSON object");
        return std::nullopt;
    }
    damaged = reader.Damaged();
    return data;
}

bool SaveData::Save(Platform::SettingsStore& store) const {
    if (!store.SetString(SaveKey, ToText())) {
        Platform::Log::Error("The saved readings could not be written");
        return false;
    }
    return true;
}

SaveData SaveData::Load(const Platform::SettingsStore& store, bool* damaged) {
    bool lost = false;
    const std::string text = store.GetString(SaveKey);
    // An empty text counts as nothing stored, not as damage. A text that FromText refuses also
    // ends as an empty list, but with lost set.
    std::optional<SaveData> data = text.empty() ? SaveData{} : FromText(text, lost);
    if (lost) {
        Platform::Log::Warning("The saved readings could not be read whole; the app shows what could be read");
    }
    if (damaged) {
        *damaged = lost;
    }
    return data ? std::move(*data) : SaveData{};
}

bool SaveData::Change(Platform::SettingsStore& store,
                      const std::function<void(SaveData& list, Platform::SettingsStore& now)>& change,
                      SaveData& stored) {
    SaveData written;
    const bool kept = store.Transact([&](Platform::SettingsStore& now) {
        bool damaged = false;
        written = Load(now, &damaged);
        if (damaged) {
            // Must come before the SetString below, which replaces the damaged text under SaveKey.
            KeepAside(now, now.GetString(SaveKey));
        }
        // The callback also gets the store, so it can change other keys in the same transaction,
        // as SaveManager's migration does.
        change(written, now);
        now.SetString(SaveKey, written.ToText());
    });
    // On failure the caller's list is left as it was.
    if (kept) {
        stored = std::move(written);
    }
    return kept;
}
