#pragma once

namespace Platform {
class Engine;
}
namespace Platform::UI {
class InterfaceCanvas;
}

namespace App {

// A scene root that covers the screen, laid out in the reference pixels every interface canvas
// of the app shares, so that the bars, the screens and the popup scale alike. Higher sort
// orders draw over lower ones and take touches first; the level's own interface is 0.
Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder);

} // namespace App
