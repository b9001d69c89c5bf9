#pragma once

namespace Platform {
class GameObject;
}
class UIScreen;

namespace App {

// The guided calibration, a screen of the stack named "calibration": instruction, phone
// figure, step dots, the three corrections, the measuring button and the reset control.
UIScreen& AddCalibrationScreen(Platform::GameObject& parent);

} // namespace App
