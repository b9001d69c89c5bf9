#pragma once

#include "platform/core/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

// dynamic_cast<T*>(&component) with the answer remembered for each dynamic type, for the
// passes that ask every component of the scene in every frame: a dynamic_cast through the
// interface's deeper hierarchies costs several times a table lookup. A type that appears with
// two type_info objects merely takes two entries.
template <typename T>
T* ComponentCast(Component& component) {
    static_assert(std::is_base_of_v<Component, T>, "the answer is applied with a static_cast from Component");
    static std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(component);
    auto known = isT.find(type);
    if (known == isT.end()) {
        known = isT.emplace(type, dynamic_cast<T*>(&component) != nullptr).first;
    }
    return known->second ? static_cast<T*>(&component) : nullptr;
}

} // namespace Platform
