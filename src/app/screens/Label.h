#pragma once

#include "app/art/Palette.h"
#include "platform/i18n/LocalizedString.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace App {

// A label that shows a localized text in the selected language and lets the pointer through.
Platform::UI::Text& AddLocalizedLabel(Platform::GameObject& parent, const char* name, Platform::LocalizedString text,
                                      float fontSize, Tone tone);

} // namespace App
