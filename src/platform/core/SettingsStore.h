#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The persistent key-value settings. A key holds one typed value: reading it as another type
// gives the default. Writes return false when the value could not be stored durably.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    // Every key that starts with prefix, in order.
    virtual std::vector<std::string> Keys(std::string_view prefix) const = 0;

    // Runs change on the values as stored now, alone among every instance that writes the
    // store, and keeps all it wrote or, returning false, nothing of it: a change read from the
    // store and written back can never undo what another instance stored meanwhile.
    virtual bool Transact(const std::function<void(SettingsStore& now)>& change) {
        change(*this);
        return true;
    }
    // Takes in what other instances stored since the last call; true when anything came in.
    virtual bool Refresh() { return false; }
    // Whether writes that returned true were refused since (a browser answers only later);
    // they are tried again until stored.
    virtual bool Failing() const { return false; }
};

} // namespace Platform
