#pragma once

#include <memory>

namespace Platform {
class AnimatorController;
}

namespace App {

// A screen that slides in from the right edge when its object becomes active and, on the
// trigger "close", slides back out and hides its object. Shared by every sliding screen.
std::shared_ptr<const Platform::AnimatorController> SlideInController();

} // namespace App
