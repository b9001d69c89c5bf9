#pragma once

#include "platform/core/SettingsStore.h"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace Platform {

// Settings that live as long as the object: tests, and the cache of durable backends.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    std::vector<std::string> Keys(std::string_view prefix) const override;

    const std::map<std::string, Value, std::less<>>& Values() const { return values; }

protected:
    void Put(std::string_view key, Value value);
    // Takes the values of keys from other, erasing those it lacks.
    void Adopt(const MemorySettingsStore& other, const std::set<std::string, std::less<>>& keys);

private:
    template <typename T>
    const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }

    std::map<std::string, Value, std::less<>> values;
};

} // namespace Platform
