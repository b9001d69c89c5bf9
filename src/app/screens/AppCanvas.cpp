/*
 * Creates canvases measured in units of constant physical size, and the theme whose control sizes
 * are given in those units.
 */
#include "app/screens/AppCanvas.h"

#include "platform/ui/DefaultControls.h"
#include "platform/ui/InterfaceCanvas.h"

namespace App {

Platform::UI::InterfaceCanvas& AddAppCanvas(Platform::Engine& engine, const char* name, int sortOrder) {
    Platform::UI::InterfaceCanvas& canvas = Platform::UI::DefaultControls::CreateCanvas(engine, name);
    canvas.Scaling = Platform::UI::InterfaceCanvas::ScaleMode::ConstantPhysicalSize;
    canvas.SortOrder = sortOrder;
    return canvas;
}

Platform::UI::Theme DpTheme() {
    // Only sizes are set; the colours keep the Theme's own defaults until a screen restyles its
    // controls.
    Platform::UI::Theme theme;
    theme.CornerRadius = 10;
    theme.BorderWidth = 1;
    theme.FocusRingWidth = 2;
    theme.FontSize = 18;
    theme.ControlHeight = 48;
    return theme;
}

} // namespace App
