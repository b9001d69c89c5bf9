#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Color.h"

namespace Platform {
class Canvas;
}

// The interface's glyphs, drawn centred in an area in one colour, so they fit any button size.
namespace App::Icons {

// Two panes side by side over one below: "change the arrangement".
void Layout(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// Three sliders: "settings".
void Settings(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A chevron pointing left: "back".
void Back(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A fingertip with two ripples: "tap twice".
void DoubleTap(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// An arrow leaving a frame: "leave the app".
void Exit(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);

} // namespace App::Icons
