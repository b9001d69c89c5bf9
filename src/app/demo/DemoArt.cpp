/*
 * Each function pairs a name with a lambda that draws into a box of w by h. Nearly all measures
 * are fractions of that box, so the same art suits any size. Nothing is captured, so a drawing
 * depends on its box alone.
 */
#include "app/demo/DemoArt.h"

#include "platform/render/Canvas.h"

#include <algorithm>

namespace App::Demo {

using Platform::Canvas;
using Platform::Color;
using Platform::Gradient;

Platform::Art GlassDisc() {
    return {"demo.glass-disc", [](Canvas& c, float w, float h) {
                const float r = std::min(w, h) * 0.5f;
                // The inner circle sits off centre, at 0.4 of the width and 0.35 of the height,
                // which moves the bright spot aside and makes the disc look round.
                c.SetFillGradient(Gradient::Radial(
                    w * 0.4f, h * 0.35f, r * 0.05f, w * 0.5f, h * 0.5f, r,
                    {{0.0f, Color::Hex(0xF4FFE0)}, {0.6f, Color::Hex(0xB8E05A)}, {1.0f, Color::Hex(0x5E8C1F)}}));
                c.BeginPath();
                c.Ellipse(w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1);
                c.Fill();
                // The rim keeps a width of at least 1 on small discs: the 4 percent take over once
                // r passes 25. It strokes the path just filled, which is still current.
                c.SetLineWidth(std::max(1.0f, r * 0.04f));
                c.SetStrokeColor(Color::Hex(0x2F4A0E, 0.8f));
                c.Stroke();
            }};
}

Platform::Art Vial() {
    return {"demo.vial", [](Canvas& c, float w, float h) {
                // The inset is also the border's width. In a box of 800 by 140 it is 5.6, and the
                // corner radius is (140 - 11.2) / 2 = 64.4, which makes the ends half circles.
                const float inset = std::min(w, h) * 0.04f;
                c.SetFillGradient(Gradient::Linear(0, 0, 0, h,
                                                   {{0.0f, Color::Hex(0xFFF6C8, 0.95f)},
                                                    {0.5f, Color::Hex(0xE8C84A, 0.85f)},
                                                    {1.0f, Color::Hex(0xB08A1C, 0.95f)}}));
                c.BeginPath();
                c.RoundRect(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) * 0.5f);
                c.Fill();
                c.SetLineWidth(inset);
                c.SetStrokeColor(Color::Hex(0x5A4608));
                c.Stroke();
                c.SetLineWidth(inset * 0.6f);
                c.SetStrokeColor(Color::Hex(0x5A4608, 0.7f));
                for (const float x : {0.4f, 0.6f}) {
                    // A new path for each mark keeps the first from being stroked again with the
                    // second, which would darken it at alpha 0.7.
                    c.BeginPath();
                    c.MoveTo(w * x, inset * 2);
                    c.LineTo(w * x, h - inset * 2);
                    c.Stroke();
                }
            }};
}

Platform::Art Highlight() {
    return {"demo.highlight", [](Canvas& c, float w, float h) {
                // The colour is white throughout and just the alpha falls, from 0.9 to 0, so what
                // lies beneath shows through more and more.
                c.SetFillGradient(Gradient::Linear(
                    0, 0, 0, h, {{0.0f, Color::Hex(0xFFFFFF, 0.9f)}, {1.0f, Color::Hex(0xFFFFFF, 0.0f)}}));
                c.BeginPath();
                c.Ellipse(w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f);
                c.Fill();
            }};
}

} // namespace App::Demo
