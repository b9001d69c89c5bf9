#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <functional>

namespace App {

// The level's colours, one set per theme. Dark: a graphite instrument body, lime spirit, a pearl
// bubble that turns green when its axis is level. Light, for sunlight: a near-white body, deep
// blue spirit and a white bubble that turns amber when level, told apart by brightness as well
// as by hue, so that no colour-vision deficiency loses them.
struct Palette {
    using Color = Platform::Color;

    Color BoardTop;
    Color BoardBottom;
    Color Vignette; // darkens the board towards its corners
    Color BezelLight;
    Color BezelMid;
    Color BezelDark;
    Color LiquidLight;
    Color LiquidMid;
    Color LiquidDark;
    Color Marking;
    Color Glass;
    Color BubbleCore;
    Color BubbleRim;
    Color LevelCore;
    Color LevelRim;
    Color Readout;
    Color ReadoutLevel;
    Color Accent;
    Color OnAccent; // text and glyphs on an accent face
    Color Hint;
    // The interface around the instrument: controls, screens and the message popup.
    Color ControlFace;
    Color ControlOutline;
    Color ScreenBackground;
    Color Row;
    Color RowOutline;
    Color PopupFace;
    Color Cover;
    Color Danger;
    Color OnDanger;

    static const Palette& Dark();
    static const Palette& Light();
    // The palette of the theme in force.
    static const Palette& Current();
};

// Colours a part of the interface with the palette in force, now and again at every change of
// theme for as long as owner lives.
using Coat = std::function<void(const Palette&)>;
void Paint(Platform::Component& owner, Coat coat);

// A colour of the palette by its role: &Palette::Readout.
using Tone = Platform::Color Palette::*;

// Keeps target (an image, a text, anything with SetColor) in the tone's colour.
template <typename Target>
void PaintColor(Target& target, Tone tone) {
    Paint(target, [&target, tone](const Palette& p) { target.SetColor(p.*tone); });
}
// The same with the colour's alpha replaced.
template <typename Target>
void PaintColor(Target& target, Tone tone, float alpha) {
    Paint(target, [&target, tone, alpha](const Palette& p) { target.SetColor((p.*tone).WithAlpha(alpha)); });
}

} // namespace App
