#pragma once

#include "platform/i18n/LocalizedString.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Text;
}

namespace App {

// A label that shows a localized text in the selected language and lets the pointer through.
Platform::UI::Text& AddLocalizedLabel(Platform::GameObject& parent, const char* name, Platform::LocalizedString text,
                                      float fontSize, Platform::Color color);

} // namespace App
