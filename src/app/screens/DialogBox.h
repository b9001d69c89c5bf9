#pragma once

#include "app/art/Palette.h"
#include "platform/i18n/LocalizedString.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
class Text;
} // namespace Platform::UI

namespace App {

// The interface's one dialog shape, centred in parent: min(designWidth, parent less 16 dp a
// side) wide and as tall as what is added to it, top to bottom.
Platform::GameObject& AddDialogBox(Platform::GameObject& parent, float designWidth);

// A centred text of the box that wraps and takes the lines it needs.
Platform::UI::Text& AddDialogText(Platform::GameObject& box, const char* name, Platform::LocalizedString text,
                                  float fontSize, Tone tone);

// One of the box's answers: a full-width pill with a bold label.
Platform::UI::Button& AddDialogButton(Platform::GameObject& box, const char* name, Platform::LocalizedString label,
                                      Tone face, Tone text);

} // namespace App
