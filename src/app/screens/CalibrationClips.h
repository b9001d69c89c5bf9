#pragma once

#include <memory>
#include <vector>

namespace Platform {
class AnimationClip;
class AnimatorController;
} // namespace Platform
namespace App {
struct Palette;
}

// The clips of the calibration screen, by the names its components play. Opacity clips act on
// the CanvasGroup of the animated object, which also stops catching the pointer once hidden.
namespace App::CalibrationClips {

using Clips = std::vector<std::shared_ptr<const Platform::AnimationClip>>;

// "Show<name>" and "Hide<name>": fades of the object in and out.
Clips ShowHide(const char* name);
// "ShowFade", "HideFade" and "BlinkFade" of an edge highlight.
Clips EdgeHighlight();
// "ShowArrows", "HideArrows" and "ArrowRotate" (the child "Spin" goes half round).
Clips Arrows();
// "PhoneRotate" (half a turn on the surface) and "PhoneRotatePU", "PhoneRotateHR",
// "PhoneRotatePD", "PhoneRotateHL" (stood on the top, right, bottom or left edge and turned
// round on it).
Clips PhoneTurns();
// A short swell, for a correction label that changed.
std::shared_ptr<const Platform::AnimationClip> Pulse();
// A step dot grey, amber or green by its int "State" (not started, started, finished), in the
// palette's colours.
std::shared_ptr<const Platform::AnimatorController> StepController(const Palette& palette);
// A toggle's check mark swelling in when its bool "IsOn" is set and shrinking as it clears.
std::shared_ptr<const Platform::AnimatorController> ToggleController();

// The figure's rotation that puts an edge (top, right, bottom, left) at the bottom, degrees.
float EdgeDownRotation(int edge);

} // namespace App::CalibrationClips
