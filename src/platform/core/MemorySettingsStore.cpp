/*
 * Holds settings in one sorted map of variants, where a key has a single value whatever its type.
 * The typed setters all go through Put and the getters through Find, which yields null for a
 * missing key or another type.
 */
#include "platform/core/MemorySettingsStore.h"

namespace Platform {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    // After SetFloat on a key, GetInt returns the default: nothing is converted.
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool MemorySettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return true;
}

bool MemorySettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return true;
}

bool MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

bool MemorySettingsStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
    }
    // Deleting an absent key also counts as success.
    return true;
}

std::vector<std::string> MemorySettingsStore::Keys(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys sharing a prefix are adjacent in the sorted map, so the scan starts at the first
    // candidate and stops at the first mismatch.
    for (auto it = values.lower_bound(prefix); it != values.end() && it->first.starts_with(prefix); ++it) {
        keys.push_back(it->first);
    }
    return keys;
}

void MemorySettingsStore::Adopt(const MemorySettingsStore& other, const std::set<std::string, std::less<>>& keys) {
    for (const std::string& key : keys) {
        if (const auto found = other.values.find(key); found != other.values.end()) {
            Put(key, found->second);
        } else {
            // The qualified name bypasses a subclass's override, such as one that records the key
            // as changed.
            MemorySettingsStore::DeleteKey(key);
        }
    }
}

void MemorySettingsStore::Put(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // The new value may have a different type from the old.
        it->second = std::move(value);
    }
}

} // namespace Platform
