#pragma once

#include "platform/render/Canvas.h"

#include <functional>
#include <string>

namespace Platform {

// Vector artwork: code that draws a picture filling a canvas of width × height pixels (origin
// top-left, y down). It is rasterised once per pixel size and cached under id, so two arts with
// the same id must draw the same picture.
struct Art {
    std::string id;
    std::function<void(Canvas& canvas, float width, float height)> draw;
    // Opaque for art that covers every pixel with opaque colour (a background): it is then
    // rasterised without alpha and copied rather than blended.
    ImageOpacity opacity = ImageOpacity::Transparent;
};

} // namespace Platform
