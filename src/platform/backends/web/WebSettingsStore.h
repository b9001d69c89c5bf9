#pragma once

#include "platform/core/MemorySettingsStore.h"

namespace Platform {

// The settings on the web: the map that the page read from IndexedDB before the app started,
// each change written through to IndexedDB at once with strict durability. Where the page has
// no durable storage (private browsing, storage turned off) the settings live in memory, the
// page says so once, and writes report false.
class WebSettingsStore final : public MemorySettingsStore {
public:
    // Takes the rows the page loaded; rows of an unknown type or value are skipped and logged.
    WebSettingsStore();

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

private:
    bool Write(std::string_view key, const Value& value);
};

} // namespace Platform
