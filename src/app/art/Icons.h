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

// An angle with its arc: "unit of the readouts".
void Unit(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// ".01": "decimal places".
void Precision(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A globe: "language".
void Language(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A stopwatch: "averaging time".
void Timer(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A loudspeaker with two sound waves: "signal when level".
void Sound(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A ring with its right half filled: "light or dark".
void Theme(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A five-pointed star: "rate the app".
void Star(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// An arrow down into a tray: "keep this reading".
void Save(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// An arrow up out of a tray: "export".
void Export(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// Two sheets, one over the other: "copy".
void Copy(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// Two upright bars, as on a pause key: "hold the reading".
void Hold(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A board with a clip and lines: "the saved readings".
void Clipboard(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A bin with a lid: "delete".
void Trash(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A check mark: "chosen", "confirm".
void Check(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);

} // namespace App::Icons
