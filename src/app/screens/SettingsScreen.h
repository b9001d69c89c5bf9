#pragma once

class UIScreen;

namespace Platform {
class GameObject;
}

namespace App {

// The settings screen, hidden until opened: a header with the way back and the title over a
// scrolling list of rows. It slides in from the right.
UIScreen& AddSettingsScreen(Platform::GameObject& parent);

} // namespace App
