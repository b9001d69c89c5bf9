/*
 * Keeps a table of unique layer names and turns a name into its index there by linear search.
 */
#include "platform/render/SortingLayers.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

void SortingLayers::Set(std::vector<std::string> namesInOrder) {
    names.clear();
    for (auto& name : namesInOrder) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    // A name that the new table lacks too is reported once more.
    reported.clear();
}

int SortingLayers::Order(std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) {
        return static_cast<int>(it - names.begin());
    }
    if (!reported.contains(name)) {
        reported.emplace(name);
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn with " + std::string(DefaultLayer));
    }
    // With Back, Default, Front an unknown name gets 1; without Default, or with an empty table,
    // it gets 0.
    const auto fallback = std::find(names.begin(), names.end(), DefaultLayer);
    return fallback != names.end() ? static_cast<int>(fallback - names.begin()) : 0;
}

} // namespace Platform
