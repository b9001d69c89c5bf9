#pragma once

#include "platform/ui/UIBehaviour.h"

namespace Platform::UI {

// Clips everything under its object to its rectangle, in drawing and for the pointer: a part
// scrolled out of a viewport can neither be seen nor tapped.
class RectMask final : public UIBehaviour {};

} // namespace Platform::UI
