#pragma once

#include "platform/render/Canvas.h"

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace Platform {

// One text in one font: the weight, and the size in Pango units (1/1024 pixel).
struct TextKey {
    std::string text;
    FontWeight weight = FontWeight::Regular;
    int size = 0;

    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& key) const {
        const size_t font = static_cast<size_t>(key.size) * 3 + static_cast<size_t>(key.weight);
        return std::hash<std::string>{}(key.text) ^ (font * 0x9E3779B97F4A7C15ull);
    }
};

// What was worked out for the texts used most recently, at most capacity of them: the least
// recently used goes when a new one comes.
template <typename Value>
class TextCache {
public:
    explicit TextCache(size_t most) : capacity(most) {}

    // The value kept for key, now the most recently used; null when there is none.
    Value* Find(const TextKey& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->second;
    }

    // Keeps value for key, which has none yet.
    Value& Insert(TextKey key, Value value) {
        if (entries.size() >= capacity) {
            index.erase(entries.back().first);
            entries.pop_back();
        }
        entries.emplace_front(key, std::move(value));
        index.emplace(std::move(key), entries.begin());
        return entries.front().second;
    }

    size_t Size() const { return entries.size(); }

private:
    using Entries = std::list<std::pair<TextKey, Value>>;
    size_t capacity;
    Entries entries;
    std::unordered_map<TextKey, typename Entries::iterator, TextKeyHash> index;
};

} // namespace Platform
