#pragma once

#include "platform/core/CallbackList.h"

// A data asset holding one value that the scene can share between components. Every write
// notifies onUpdate, also when the value does not change.
template <typename T>
class VariableSo {
public:
    Platform::CallbackList<> onUpdate;
    // Set in the asset.
    T initialValue{};

    const T& RuntimeValue() const { return runtimeValue; }
    void SetRuntimeValue(const T& value) {
        runtimeValue = value;
        onUpdate.Fire();
    }

    // For whatever saves the asset: it starts again from initialValue, which notifies.
    void OnBeforeSerialize() { SetRuntimeValue(initialValue); }
    void OnAfterDeserialize() {}
    // Removes every onUpdate callback.
    void Reset() { onUpdate.Clear(); }

private:
    T runtimeValue{};
};
