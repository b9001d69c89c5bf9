#pragma once

#include "platform/ui/Theme.h"

namespace Platform {
class Engine;
}
namespace Platform::UI {
class InterfaceCanvas;
}

namespace App {

// A scene root that covers the screen, laid out in density-independent pixels (dp; text sizes
// are sp, the same unit, since the app has no text scale of its own), so that a control keeps
// its physical size on every screen. Higher sort orders draw over lower ones and take touches
// first; the level's own interface is 0.
Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder);

// The toolkit's controls sized in dp, in its neutral colours, for screens to recolour.
Platform::UI::Theme DpTheme();

} // namespace App
