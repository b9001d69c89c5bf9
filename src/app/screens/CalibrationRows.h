#pragma once

namespace Platform {
class GameObject;
}

namespace App {

// The settings rows of the calibration: one opens the procedure, one enables the second slot.
void AddCalibrationRows(Platform::GameObject& list);

} // namespace App
