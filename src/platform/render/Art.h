#pragma once

#include <functional>
#include <string>

namespace Platform {

class Canvas;

// Vector artwork: code that draws a picture filling a canvas of width × height pixels (origin
// top-left, y down). It is rasterised once per pixel size and cached under id, so two arts with
// the same id must draw the same picture.
struct Art {
    std::string id;
    std::function<void(Canvas& canvas, float width, float height)> draw;
};

} // namespace Platform
