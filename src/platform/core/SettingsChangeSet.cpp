/*
 * Starts as a copy of a store's values, then notes the key of each write or delete before applying
 * it to the copy.
 */
#include "platform/core/SettingsChangeSet.h"

namespace Platform {

SettingsChangeSet::SettingsChangeSet(const MemorySettingsStore& stored) {
    for (const auto& [key, value] : stored.Values()) {
        // Put bypasses the overrides, so the copied keys do not count as changed.
        Put(key, value);
    }
}

bool SettingsChangeSet::SetInt(std::string_view key, int value) {
    changed.emplace(key);
    return MemorySettingsStore::SetInt(key, value);
}

bool SettingsChangeSet::SetFloat(std::string_view key, float value) {
    changed.emplace(key);
    return MemorySettingsStore::SetFloat(key, value);
}

bool SettingsChangeSet::SetString(std::string_view key, std::string_view value) {
    changed.emplace(key);
    return MemorySettingsStore::SetString(key, value);
}

bool SettingsChangeSet::DeleteKey(std::string_view key) {
    // Noted even when the key is absent, so changed may name keys without a value.
    changed.emplace(key);
    return MemorySettingsStore::DeleteKey(key);
}

} // namespace Platform
