#pragma once

#include "platform/math/Rect.h"

namespace Platform {

enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The display as the backend reports it: pixels, density, orientation and the area clear of
// cut-outs and system bars (pixels, origin at the bottom-left corner).
struct Screen {
    int width = 1080;
    int height = 2400;
    float dpi = 420.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Rect safeArea{0, 0, 1080, 2400};
    bool fullScreen = false;
};

} // namespace Platform
