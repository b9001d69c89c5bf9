#pragma once

#include "platform/math/Vector.h"
#include "platform/ui/Image.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
}

namespace App {

// Density-independent pixels (dp): the least size a touch target has.
inline constexpr float IconButtonSize = 48;
// dp between a screen's edge and its controls, and between neighbouring ones.
inline constexpr float EdgeInset = 16;

// A round graphite button with a drawn glyph, the interface's one button shape, placed at a
// fraction of its parent.
Platform::UI::Button& AddIconButton(Platform::GameObject& parent, const char* name, Platform::Vector2 anchor,
                                    Platform::Vector2 position, Platform::UI::Image::Artwork icon);

} // namespace App
