#pragma once

#include "platform/core/MemorySettingsStore.h"

#include <set>
#include <string>

namespace Platform {

// A transaction's view of a store: the values as read when it began, and which keys it wrote.
class SettingsChangeSet final : public MemorySettingsStore {
public:
    explicit SettingsChangeSet(const MemorySettingsStore& stored);

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

    const std::set<std::string, std::less<>>& Changed() const { return changed; }

private:
    std::set<std::string, std::less<>> changed;
};

} // namespace Platform
