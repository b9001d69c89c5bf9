#pragma once

class MenuController;

namespace Platform {
class GameObject;
}

namespace App {

// The unit, number-format, language and level feedback pickers, screens of the stack that slide in over the
// settings: a list of options with the one in force checked, and a button that applies the
// highlighted one. Sets the screen stack's pointers to them.
void AddPickerScreens(Platform::GameObject& screens, MenuController& menu);

} // namespace App
