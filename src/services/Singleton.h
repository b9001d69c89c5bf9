#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/AbstractSingleton.h"

namespace Tovan::Utilities {

// A service of which one instance lives at a time: `class AppReviewManager : public
// Singleton<AppReviewManager>`. The first instance created registers as Instance(); another
// one created while it lives has its whole object destroyed at creation and runs none of its
// hooks. Subclasses do their work in the Singleton hooks, which run for the registered
// instance only.
template <typename T>
class Singleton : public AbstractSingleton {
public:
    // The registered instance. It tests empty once that instance has been destroyed, and a new
    // instance may then register.
    static const Platform::Ref<T>& Instance() { return instance; }

    // Destroys the registered instance's whole object (at the end of the frame) and empties
    // Instance() at once; nothing when there is no live instance.
    static void Destroy() {
        if (T* live = instance.Get()) {
            live->GetGameObject().Destroy();
        }
        instance = nullptr;
    }

protected:
    virtual void SingletonAwake() {}
    virtual void SingletonStart() {}
    virtual void SingletonOnDestroy() {}

    void Awake() final {
        if (instance) {
            GetGameObject().Destroy();
            return;
        }
        instance = Self();
        registered = true;
        SingletonAwake();
    }
    void Start() final {
        if (instance == Self()) {
            SingletonStart();
        }
    }
    // Also for an instance that Destroy() has already removed from Instance(), so that its
    // teardown work is never skipped.
    void OnDestroy() final {
        if (registered) {
            SingletonOnDestroy();
        }
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Platform::Ref<T> instance;
    bool registered = false;
};

} // namespace Tovan::Utilities
