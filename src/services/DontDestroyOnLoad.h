#pragma once

#include "platform/core/Component.h"

namespace Tovan::Utilities {

// Keeps its object (its root, when it is a child) when another scene replaces the loaded ones.
class DontDestroyOnLoad : public Platform::Component {
protected:
    void Awake() override;
};

} // namespace Tovan::Utilities
