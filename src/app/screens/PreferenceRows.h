#pragma once

namespace Platform {
class GameObject;
}

namespace App {

// The settings rows that make the level the user's own: unit, number format and language (each
// showing its value and opening its picker), the averaging-time slider, the signal when level
// (a picker too) and the store page.
void AddPreferenceRows(Platform::GameObject& list);

} // namespace App
