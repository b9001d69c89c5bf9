#include "app/screens/AppCanvas.h"

#include "platform/ui/DefaultControls.h"
#include "platform/ui/InterfaceCanvas.h"

namespace App {

Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder) {
    Platform::UI::InterfaceCanvas& canvas = Platform::UI::DefaultControls::CreateCanvas(engine, name);
    canvas.MatchWidthOrHeight = 0.0f;
    canvas.SortOrder = sortOrder;
    return canvas;
}

} // namespace App
