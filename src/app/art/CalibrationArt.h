#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Color.h"

namespace Platform {
class Canvas;
}

// The calibration's drawings: the phone figure of the procedure, its turn arrows, and the
// glyphs of the calibration controls, each centred in its area in one colour.
namespace App::CalibrationArt {

// A phone seen from the front, top edge up: body, screen, camera dot at the top and a bar at
// the bottom, so that which edge is which can be told at a glance.
void Phone(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// Two curved arrows chasing each other round a circle: "turn it half round".
void TurnArrows(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A circular arrow: "start again".
void Reset(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// Cross hairs in a ring: "take this angle as zero".
void Reference(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A small phone with a bubble vial across it: "calibrate".
void Calibrate(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color);
// A phone outline with the slot's number on it: "calibration 1" or "calibration 2".
void Slot(Platform::Canvas& c, const Platform::Rect& area, const Platform::Color& color, int number);

} // namespace App::CalibrationArt
