#pragma once

#include "platform/i18n/LocalizedString.h"
#include "platform/ui/Image.h"

class UIScreen;

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Button;
}

namespace App {

// The settings screen, hidden until opened: a header with the way back and the title over a
// scrolling list of rows. It slides in from the right.
UIScreen& AddSettingsScreen(Platform::GameObject& parent);

// A screen of the stack that slides in from the right: a header with the way back (a button of
// the given name) and the title, over a scrolling list; hidden until opened.
struct ListScreen {
    UIScreen& screen;
    Platform::GameObject& safe; // the screen's safe area, the header's and the list's parent
    Platform::GameObject& list; // the scroll view's content column
};
ListScreen AddListScreen(Platform::GameObject& parent, const char* name, const char* closeName,
                         Platform::LocalizedString title);

// The face of a row or card: a raised rounded surface that catches the pointer.
Platform::UI::Image& AddRowFace(Platform::GameObject& object);

// A full-width row of the settings list, with an icon at the left and a label; what it does
// is the caller's (a button, a slider, a value shown at the right). Returns the row's object.
Platform::GameObject& AddSettingsRow(Platform::GameObject& list, const char* name, Platform::LocalizedString label,
                                     Platform::UI::Image::Artwork icon);
// Makes a settings row act on a tap, its face showing the press.
Platform::UI::Button& MakeRowButton(Platform::GameObject& row);

} // namespace App
