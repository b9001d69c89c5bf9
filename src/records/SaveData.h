#pragma once

#include "records/MeasureRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class SettingsStore;
}

// Every record, newest first, kept as one compact JSON text under "local_save".
struct SaveData {
    static constexpr std::string_view SaveKey = "local_save";
    // A text under SaveKey that cannot be read whole is kept under this prefix and the UTC time.
    static constexpr std::string_view DamagedKeyPrefix = "local_save.damaged-";

    int version = 1;
    std::vector<MeasureRecordRef> records;

    // Writes the whole list; false (with a log line) when the store could not keep it.
    bool Save(Platform::SettingsStore& store) const;
    // The stored list, with what could be read of a damaged text; an empty one with version 1
    // when nothing is stored. damaged (when given) tells whether a write would lose any of it.
    static SaveData Load(const Platform::SettingsStore& store, bool* damaged = nullptr);
    // Applies change to the list as stored now, in one transaction of the store, and writes it;
    // a text that could not be read whole is first copied aside under a key of its own, never
    // overwritten. False when nothing could be written; stored then holds the list written.
    static bool Change(Platform::SettingsStore& store,
                       const std::function<void(SaveData& list, Platform::SettingsStore& now)>& change,
                       SaveData& stored);

    std::string ToText() const;
    static std::string ToText(const MeasureRecord& record);
    // The list in text, or nothing when the text is no object; damaged is set when any part of
    // it (the record list, one of its elements) had to be left out.
    static std::optional<SaveData> FromText(std::string_view text, bool& damaged);
};
