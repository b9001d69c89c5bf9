#pragma once

#include "platform/core/MemorySettingsStore.h"

#include <map>
#include <set>
#include <string>

namespace Platform {

// The settings on the web: the map that the page read from IndexedDB before the app started,
// each change written through to IndexedDB at once with strict durability. The browser answers
// later: a write it refuses (a quota error, an aborted transaction) is logged with its cause,
// makes Failing() true and is tried again every second from memory. Other tabs on the same
// database send their committed changes over a BroadcastChannel; Refresh takes them in. Where
// the page has no durable storage (private browsing, storage turned off) the settings live in
// memory, the page says so once, and writes fail.
class WebSettingsStore final : public MemorySettingsStore {
public:
    // Takes the rows the page loaded; rows of an unknown type or value are skipped and logged.
    WebSettingsStore();

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool Transact(const std::function<void(SettingsStore& now)>& change) override;
    bool Refresh() override;
    bool Failing() const override { return !refused.empty(); }

private:
    using Keys = std::set<std::string, std::less<>>;
    // Writes the memory values of keys (erased where absent) in one transaction of the page.
    bool Write(const Keys& keys);
    // Takes in the outcomes of finished writes.
    void TakeOutcomes();
    // Takes in the other tabs' changes; true when any came.
    bool TakeIncoming();

    std::map<int, Keys> inFlight; // by the page's ticket
    Keys refused;                 // written, refused, waiting to be tried again
    double nextTry = 0.0;
    std::string lastFailure;
};

} // namespace Platform
