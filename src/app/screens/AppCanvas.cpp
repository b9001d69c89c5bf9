#include "app/screens/AppCanvas.h"

#include "app/screens/IconButton.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InterfaceCanvas.h"

namespace App {

Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder) {
    Platform::UI::InterfaceCanvas& canvas = Platform::UI::DefaultControls::CreateCanvas(engine, name);
    // The whole reference fits on any shape, so that bars stay a modest part of a landscape or
    // square screen; on small or dense screens a round button never gets below 48 dp.
    canvas.ScreenMatchMode = Platform::UI::InterfaceCanvas::ScreenMatch::Expand;
    canvas.MinimumDensityScale = MinimumTouchTarget / IconButtonSize;
    canvas.SortOrder = sortOrder;
    return canvas;
}

} // namespace App
