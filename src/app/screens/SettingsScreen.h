#pragma once

#include "platform/i18n/LocalizedString.h"
#include "platform/ui/Image.h"

class UIScreen;

namespace Platform {
class GameObject;
}

namespace App {

// The settings screen, hidden until opened: a header with the way back and the title over a
// scrolling list of rows. It slides in from the right.
UIScreen& AddSettingsScreen(Platform::GameObject& parent);

// A full-width row of the settings list, with an icon at the left and a label; what it does
// is the caller's (a button, a slider, a value shown at the right). Returns the row's object.
Platform::GameObject& AddSettingsRow(Platform::GameObject& list, const char* name, Platform::LocalizedString label,
                                     Platform::UI::Image::Artwork icon);

} // namespace App
