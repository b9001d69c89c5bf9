#pragma once

#include "platform/i18n/LocalizedString.h"

class UIScreen;

namespace Platform {
class GameObject;
}

namespace App {

// A full screen that slides in from the right over the level: opaque, catching the pointer,
// with its content in a safe-area child. Hidden until opened.
struct SlidingScreen {
    UIScreen& screen;
    Platform::GameObject& safe;
};
SlidingScreen AddSlidingScreen(Platform::GameObject& parent, const char* name);

// The header row of a screen: the way back (a control named closeName) and the title.
// Returns the header, for controls at its right.
Platform::GameObject& AddScreenHeader(Platform::GameObject& safe, UIScreen& screen, const char* closeName,
                                      Platform::LocalizedString title);

} // namespace App
