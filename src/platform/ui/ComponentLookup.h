#pragma once

#include "platform/core/GameObject.h"

#include <type_traits>
#include <typeinfo>

namespace Platform::UI {

// The first live component of exactly type T on object. The interface looks up rectangles,
// groups and masks on every object in every frame; for its final classes a type comparison
// does what a dynamic_cast over each component would, at a fraction of the cost.
template <typename T>
T* ExactComponent(const GameObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is found by its exact type");
    for (const auto& c : object.Components()) {
        const Component& component = *c; // clang warns of typeid on an expression with effects
        if (typeid(component) == typeid(T) && !c->DestroyRequested()) {
            return static_cast<T*>(c.get());
        }
    }
    return nullptr;
}

// Calls f on every live component of exactly type T on object, in order.
template <typename T, typename F>
void ForEachExact(const GameObject& object, F&& f) {
    static_assert(std::is_final_v<T>, "only a final class is found by its exact type");
    for (const auto& c : object.Components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(T) && !c->DestroyRequested()) {
            f(*static_cast<T*>(c.get()));
        }
    }
}

} // namespace Platform::UI
