#pragma once

#include "platform/core/Component.h"

namespace Tovan::Utilities {

// The common base of every single-instance service, whatever its class.
class AbstractSingleton : public Platform::Component {};

} // namespace Tovan::Utilities
