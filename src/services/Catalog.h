#pragma once

#include "platform/core/Log.h"
#include "services/CatalogItem.h"

#include <concepts>
#include <string>
#include <vector>

namespace Tovan::Utilities {

// A data asset: an ordered list of items, set in the asset.
template <typename T>
requires std::derived_from<T, CatalogItem>
class Catalog {
public:
    std::vector<T> items;

    // The item at position id of items, counted from 0 (not the item whose id field is id).
    // Outside the list: nullptr, with a log line.
    const T* Get(int id) const {
        if (id < 0 || id >= static_cast<int>(items.size())) {
            Platform::Log::Warning("Catalog has no item at position " + std::to_string(id) + "; it holds " +
                                   std::to_string(items.size()));
            return nullptr;
        }
        return &items[static_cast<size_t>(id)];
    }
};

} // namespace Tovan::Utilities
