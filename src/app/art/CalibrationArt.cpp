/*
 * Draws the small pictures of the calibration screen as plain canvas shapes. Each public function
 * first fits a box of its own aspect into the given area and then sizes every part as a share of
 * that box, so a picture scales as a whole. Colours, line widths and fonts are set on the canvas
 * and not restored, so a caller that needs its own state must save it.
 */
#include "app/art/CalibrationArt.h"

#include "platform/render/Canvas.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace App::CalibrationArt {

using Platform::Canvas;
using Platform::Color;
using Platform::Rect;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A rectangle of the given aspect (width / height), centred in area and filling share of it.
Rect Fitted(const Rect& area, float aspect, float share) {
    // Takes the tighter of the two limits. In a 100 by 100 area, aspect 0.5 and share 0.96 give a
    // height of 96 and a width of 48, placed at (26, 2).
    const float h = std::min(area.height, area.width / aspect) * share;
    const float w = h * aspect;
    return {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}

// An arc of radius r about (cx, cy) from a to b (radians, clockwise on screen) with an
// arrowhead at b.
void ArcArrow(Canvas& c, float cx, float cy, float r, float a, float b, float width) {
    // The caller sets both colours beforehand: the arc uses the stroke colour and the head the
    // fill colour.
    c.SetLineWidth(width);
    c.BeginPath();
    c.Arc(cx, cy, r, a, b);
    c.Stroke();
    const float tipX = cx + r * std::cos(b), tipY = cy + r * std::sin(b);
    // The head points along the arc's direction at its end.
    const float dx = -std::sin(b), dy = std::cos(b);
    // The normal points away from the centre and spreads the base of the head to both sides of the
    // line.
    const float nx = std::cos(b), ny = std::sin(b);
    // The base sits on the arc's end and the tip goes beyond it. A width of 10 gives a head 22
    // long and 35.2 across, so the arrow covers more than the angle b.
    const float head = width * 2.2f;
    c.BeginPath();
    c.MoveTo(tipX + dx * head, tipY + dy * head);
    c.LineTo(tipX + nx * head * 0.8f, tipY + ny * head * 0.8f);
    c.LineTo(tipX - nx * head * 0.8f, tipY - ny * head * 0.8f);
    c.ClosePath();
    c.Fill();
}

// The stroke runs along the edge of r, so half its width lies outside.
void PhoneOutline(Canvas& c, const Rect& r, const Color& color, float stroke) {
    c.SetStrokeColor(color);
    c.SetLineWidth(stroke);
    c.BeginPath();
    c.RoundRect(r.x, r.y, r.width, r.height, r.width * 0.16f);
    c.Stroke();
}

} // namespace

void Phone(Canvas& c, const Rect& area, const Color& color) {
    const Rect r = Fitted(area, 0.5f, 0.96f);
    const float stroke = r.width * 0.045f;
    // Alpha is scaled, not replaced, so a faded colour fades the whole phone evenly.
    c.SetFillColor(color.WithAlpha(color.a * 0.14f));
    c.BeginPath();
    c.RoundRect(r.x, r.y, r.width, r.height, r.width * 0.16f);
    c.Fill();
    PhoneOutline(c, r, color, stroke);
    // The screen, a little darker than the body.
    const float inset = r.width * 0.09f;
    c.SetFillColor(color.WithAlpha(color.a * 0.2f));
    c.BeginPath();
    // Leaves 9% of the width free at each side and 9% of the height above and below.
    c.RoundRect(r.x + inset, r.y + r.height * 0.09f, r.width - 2 * inset, r.height * 0.82f, r.width * 0.06f);
    c.Fill();
    c.SetFillColor(color);
    c.BeginPath();
    // At 4.5% of the height, the dot sits midway in the strip above the screen.
    c.Arc(r.x + r.width / 2, r.y + r.height * 0.045f, r.width * 0.035f, 0, 2 * kPi);
    c.Fill();
    const float bar = r.width * 0.3f;
    c.BeginPath();
    // The bar lies in the strip below the screen, which starts at 91% of the height.
    c.RoundRect(r.x + (r.width - bar) / 2, r.y + r.height * 0.945f, bar, r.height * 0.018f, r.height * 0.009f);
    c.Fill();
}

void TurnArrows(Canvas& c, const Rect& area, const Color& color) {
    const Rect r = Fitted(area, 1.0f, 0.92f);
    // The radius leaves room for the heads: their outer corners reach 0.44 + 0.028 * 2.2 * 0.8,
    // about 0.489 of the width, just inside the box's half.
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, radius = r.width * 0.44f;
    const float width = r.width * 0.028f;
    c.SetStrokeColor(color);
    c.SetFillColor(color);
    // Runs over the top from -153 to -36 degrees; the second arc is the same one turned by 180
    // degrees, from 27 to 144.
    ArcArrow(c, cx, cy, radius, -kPi * 0.85f, -kPi * 0.2f, width);
    ArcArrow(c, cx, cy, radius, kPi * 0.15f, kPi * 0.8f, width);
}

void Reset(Canvas& c, const Rect& area, const Color& color) {
    const Rect r = Fitted(area, 1.0f, 0.4f);
    c.SetStrokeColor(color);
    c.SetFillColor(color);
    // Sweeps 297 degrees, from -63 to 234, and leaves a gap at the top that the head points into.
    // The head's outer corner is about 0.6 widths from the centre, beyond the box, which the small
    // share of 0.4 allows for.
    ArcArrow(c, r.x + r.width / 2, r.y + r.height / 2, r.width * 0.42f, -kPi * 0.35f, kPi * 1.3f, r.width * 0.1f);
}

void Reference(Canvas& c, const Rect& area, const Color& color) {
    const Rect r = Fitted(area, 1.0f, 0.46f);
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, t = r.width * 0.09f;
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    // The ring's outer edge is at 0.32 + 0.045 = 0.365 widths, so the bars of the cross, which
    // reach 0.5, stick out on all four sides.
    c.Arc(cx, cy, r.width * 0.32f, 0, 2 * kPi);
    c.Stroke();
    c.SetFillColor(color);
    c.BeginPath();
    // Both bars go into one path and are filled together, so a translucent colour is not laid
    // twice where they cross.
    c.Rect(cx - t / 2, r.y, t, r.height);
    c.Rect(r.x, cy - t / 2, r.width, t);
    c.Fill();
}

void Calibrate(Canvas& c, const Rect& area, const Color& color) {
    const Rect r = Fitted(area, 0.55f, 0.5f);
    PhoneOutline(c, r, color, r.width * 0.1f);
    // The vial is wider than the phone and overhangs it by a quarter of the phone's width on each
    // side.
    const float vialH = r.height * 0.2f, vialW = r.width * 1.5f;
    const float vx = r.x + (r.width - vialW) / 2, vy = r.y + (r.height - vialH) / 2;
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(vx, vy, vialW, vialH, vialH / 2);
    c.Fill();
    // A fixed translucent black, not a shade of color, darkens the bubble's spot on the vial
    // whatever colour is passed.
    c.SetFillColor(Color{0, 0, 0, 0.55f});
    c.BeginPath();
    c.Arc(vx + vialW / 2, vy + vialH / 2, vialH * 0.3f, 0, 2 * kPi);
    c.Fill();
}

void Slot(Canvas& c, const Rect& area, const Color& color, int number) {
    const Rect r = Fitted(area, 0.6f, 0.5f);
    PhoneOutline(c, r, color, r.width * 0.1f);
    c.SetFillColor(color);
    c.SetFont(r.height * 0.55f, Platform::FontWeight::Bold);
    c.SetTextAlign(Platform::TextAlign::Center);
    // With centred alignment and a middle baseline, the box's centre can be given directly as the
    // text position.
    c.SetTextBaseline(Platform::TextBaseline::Middle);
    c.FillText(std::to_string(number), r.x + r.width / 2, r.y + r.height / 2);
}

} // namespace App::CalibrationArt
