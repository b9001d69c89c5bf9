#include "app/screens/AppCanvas.h"

#include "platform/ui/DefaultControls.h"
#include "platform/ui/InterfaceCanvas.h"

namespace App {

Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder) {
    Platform::UI::InterfaceCanvas& canvas = Platform::UI::DefaultControls::CreateCanvas(engine, name);
    // The shorter side is 1080 reference pixels, so controls keep their size when the screen
    // turns to landscape instead of growing with its width.
    canvas.Scaling = Platform::UI::InterfaceCanvas::ScaleMode::Shrink;
    canvas.ReferenceResolution = {1080, 1080};
    canvas.SortOrder = sortOrder;
    return canvas;
}

} // namespace App
