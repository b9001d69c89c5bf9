#pragma once

#include "platform/core/CallbackKey.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// An ordered list of callbacks. Fire() calls them synchronously in the order of adding.
// A callback added while the list fires waits for the next Fire(); one removed while it fires
// is not called any more.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void Add(CallbackKey key, Callback callback) {
        entries.push_back(std::make_shared<Entry>(Entry{std::move(key), std::move(callback), false}));
    }

    // Removes the most recently added subscription of key; nothing when there is none.
    void Remove(const CallbackKey& key) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                entries.erase(std::next(it).base());
                return;
            }
        }
    }

    void Fire(Args... args) {
        PruneDeadOwners();
        const std::vector<std::shared_ptr<Entry>> snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->key.OwnerAlive()) {
                entry->callback(args...);
            }
        }
    }

    int Count() const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e->key.OwnerAlive(); }));
    }

    void Clear() {
        for (const auto& entry : entries) {
            entry->removed = true;
        }
        entries.clear();
    }

private:
    struct Entry {
        CallbackKey key;
        Callback callback;
        bool removed;
    };

    void PruneDeadOwners() {
        std::erase_if(entries, [](const auto& e) { return !e->key.OwnerAlive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace Platform
