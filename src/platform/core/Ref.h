#pragma once

#include <memory>

namespace Platform {

// A non-owning handle to a scene object or component. It tests as empty once its target has
// been destroyed (at the end of the frame of the destroy request), so a stale handle is
// detected instead of dereferenced.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr = std::static_pointer_cast<T>(target->weak_from_this().lock());
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return ptr.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr.expired(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    std::weak_ptr<T> ptr;
};

} // namespace Platform
