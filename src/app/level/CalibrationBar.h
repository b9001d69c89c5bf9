#pragma once

namespace Platform {
class GameObject;
}

namespace App {

// The level's calibration controls in its bottom bar: the switch between the two calibration
// slots and the reference button (tap: this pose reads level; hold a second: back to none).
void AddCalibrationControls(Platform::GameObject& bar);

} // namespace App
