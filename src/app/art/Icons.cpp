/*
 * Builds single-colour glyphs as vector paths whose proportions hold at any size. Centred turns
 * the area into a square covering a share of its shorter side, and the glyphs place their parts as
 * fractions of that side, with y growing downwards. Parts are gathered in a path, then filled or
 * stroked; a new path starts where parts need different treatment. Canvas state is neither saved
 * nor restored, so colours, line widths, font and text alignment set here remain in force for
 * whatever is drawn next.
 */
#include "app/art/Icons.h"

#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace App::Icons {

using Platform::Canvas;
using Platform::Color;
using Platform::Rect;

namespace {

// The glyph's square of side s, centred in the area.
struct Square {
    float x, y, s;
};

// Takes the shorter side so the glyph fits in both directions. An area 100 wide and 60 high at the
// origin with share 0.5 gives s = 30, x = 35, y = 15. A zero width or height gives s = 0, which
// collapses the glyph to a point.
Square Centred(const Rect& area, float share) {
    const float s = std::min(area.width, area.height) * share;
    return {area.x + (area.width - s) / 2, area.y + (area.height - s) / 2, s};
}

// Only adds a round-ended bar to the current path; the caller begins the path and fills it, so
// several bars can share one fill.
void Bar(Canvas& c, float x, float y, float w, float h) { c.RoundRect(x, y, w, h, h / 2); }

enum class Arrow { Into, OutOf };

// A tray with an arrow going into it or out of it.
void Tray(Canvas& c, const Rect& area, const Color& color, Arrow arrow) {
    const auto [x, y, s] = Centred(area, 0.46f);
    const float t = s * 0.11f;
    c.SetFillColor(color);
    c.BeginPath();
    // The tray: a floor and two low walls.
    Bar(c, x, y + s - t, s, t);
    c.RoundRect(x, y + s * 0.62f, t, s * 0.38f, t / 2);
    c.RoundRect(x + s - t, y + s * 0.62f, t, s * 0.38f, t / 2);
    // The arrow's shaft, then its head at the tray's end or at the top.
    const bool into = arrow == Arrow::Into;
    // Into runs the shaft from 0 to 0.52s, OutOf from 0.22s to 0.74s. Either way it reaches 0.02s
    // into the head's base, at 0.5s or 0.24s, so no seam shows between them.
    c.RoundRect(x + (s - t) / 2, into ? y : y + s * 0.22f, t, s * 0.52f, t / 2);
    c.Fill();
    const float cx = x + s / 2, head = s * 0.24f;
    // The downward tip stops at 0.74s, while the floor's top is at 0.89s, which leaves a visible
    // gap of 0.15s.
    const float tipY = into ? y + s * 0.74f : y;
    const float baseY = into ? tipY - head : tipY + head;
    // The head gets its own path because its corners run clockwise for one direction and
    // anticlockwise for the other; in a shared path the overlap with the shaft could cancel out.
    c.BeginPath();
    c.MoveTo(cx, tipY);
    c.LineTo(cx - head, baseY);
    c.LineTo(cx + head, baseY);
    c.ClosePath();
    c.Fill();
}

} // namespace

void Layout(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.42f);
    // Two halves and the gap add up to the side: 0.44s + 0.12s + 0.44s. The upper panes therefore
    // end flush with the wide one below.
    const float gap = s * 0.12f, half = (s - gap) / 2;
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(x, y, half, half, s * 0.08f);
    c.RoundRect(x + half + gap, y, half, half, s * 0.08f);
    c.RoundRect(x, y + half + gap, s, half, s * 0.08f);
    c.Fill();
}

void Settings(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.44f);
    const float thickness = s * 0.1f;
    const float knob = s * 0.13f;
    // Knob centres along each bar, from the top row down. With a radius of 0.13s they stay between
    // 0.17s and 0.81s, clear of the bar's ends.
    const float knobs[] = {0.68f, 0.3f, 0.56f};
    c.SetFillColor(color);
    for (int i = 0; i < 3; ++i) {
        // The rows lie at 0.16s, 0.5s and 0.84s, so the outer knobs end 0.03s inside the square.
        const float cy = y + s * (0.16f + 0.34f * static_cast<float>(i));
        c.BeginPath();
        Bar(c, x, cy - thickness / 2, s, thickness);
        c.Fill();
        c.BeginPath();
        c.Arc(x + s * knobs[i], cy, knob, 0, 2 * std::numbers::pi_v<float>);
        c.Fill();
    }
}

void Back(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.36f);
    const float t = s * 0.2f; // stroke thickness
    const float tipX = x + s * 0.22f, midY = y + s / 2;
    const float armX = x + s * 0.7f;
    c.SetFillColor(color);
    c.BeginPath();
    c.MoveTo(armX, y);
    c.LineTo(armX + t, y + t);
    // The inner notch of the chevron. A stroke t thick at 45 degrees measures t times the root of
    // 2 horizontally, hence 1.41, which puts the notch at about 0.5s.
    c.LineTo(tipX + t * 1.41f, midY);
    c.LineTo(armX + t, y + s - t);
    c.LineTo(armX, y + s);
    c.LineTo(tipX, midY);
    c.ClosePath();
    c.Fill();
}

void DoubleTap(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.8f);
    const float cx = x + s / 2, cy = y + s / 2;
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    c.SetFillColor(color);
    c.BeginPath();
    c.Arc(cx, cy, s * 0.14f, 0, turn);
    c.Fill();
    c.SetStrokeColor(color);
    c.SetLineWidth(s * 0.06f);
    // With a line of 0.06s the rings cover 0.24s to 0.30s and 0.39s to 0.45s from the centre,
    // leaving gaps around the dot of 0.14s and staying inside the half side of 0.5s.
    for (const float radius : {0.27f, 0.42f}) {
        c.BeginPath();
        c.Arc(cx, cy, s * radius, 0, turn);
        c.Stroke();
    }
}

void Exit(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.5f);
    const float t = s * 0.11f;
    c.SetFillColor(color);
    // The frame, open on the right.
    c.BeginPath();
    Bar(c, x, y, s * 0.55f, t);
    Bar(c, x, y + s - t, s * 0.55f, t);
    c.RoundRect(x, y, t, s, t / 2);
    c.Fill();
    // The arrow out of it.
    const float midY = y + s / 2, head = s * 0.24f, tip = x + s;
    c.BeginPath();
    // The shaft ends at 0.88s, halfway along the head, where the head is 0.24s high against the
    // shaft's 0.11s. Its round end is therefore hidden.
    Bar(c, x + s * 0.32f, midY - t / 2, s * 0.56f, t);
    c.Fill();
    c.BeginPath();
    c.MoveTo(tip, midY);
    c.LineTo(tip - head, midY - head);
    c.LineTo(tip - head, midY + head);
    c.ClosePath();
    c.Fill();
}

void Unit(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.5f);
    const float t = s * 0.11f;
    const float cornerX = x, cornerY = y + s;
    // About 31.5 degrees; the arm and its arc both use it, so they have to change together.
    constexpr float tilt = 0.55f; // radians of the raised arm
    c.SetFillColor(color);
    c.BeginPath();
    Bar(c, x, y + s - t, s, t);
    c.Fill();
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    // Starts half a thickness in from the corner, on the floor bar's centre line, so the arm grows
    // out of the bar. The sine is subtracted below because up is negative y.
    c.MoveTo(cornerX + t / 2, cornerY - t / 2);
    c.LineTo(cornerX + s * std::cos(tilt), cornerY - s * std::sin(tilt) - t / 2);
    c.Stroke();
    c.SetLineWidth(t * 0.7f);
    c.BeginPath();
    // Centred on the floor bar's middle line, so the arc's end at angle 0 meets the bar at 0.55s.
    // The negative start angle lies above the horizontal.
    c.Arc(cornerX, cornerY - t / 2, s * 0.55f, -tilt, 0);
    c.Stroke();
}

void Precision(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.56f);
    c.SetFillColor(color);
    // The font follows the square too: a button 100 pixels high and at least as wide gives s = 56
    // and a font size of about 35.
    c.SetFont(s * 0.62f, Platform::FontWeight::Bold);
    c.SetTextAlign(Platform::TextAlign::Center);
    c.SetTextBaseline(Platform::TextBaseline::Middle);
    c.FillText(".01", x + s / 2, y + s / 2);
}

void Language(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.5f);
    const float cx = x + s / 2, cy = y + s / 2, r = s / 2;
    c.SetStrokeColor(color);
    c.SetLineWidth(s * 0.08f);
    c.BeginPath();
    c.Arc(cx, cy, r, 0, 2 * std::numbers::pi_v<float>);
    c.Stroke();
    c.BeginPath();
    c.Ellipse(cx, cy, r * 0.42f, r);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(x, cy);
    c.LineTo(x + s, cy);
    // Parallels at half the radius. The half chord there is the root of 1 - 0.25, about 0.87 of
    // the radius, so 0.86 ends the lines on the ring; moving them needs a new factor.
    c.MoveTo(cx - r * 0.86f, cy - r * 0.5f);
    c.LineTo(cx + r * 0.86f, cy - r * 0.5f);
    c.MoveTo(cx - r * 0.86f, cy + r * 0.5f);
    c.LineTo(cx + r * 0.86f, cy + r * 0.5f);
    c.Stroke();
}

void Timer(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.52f);
    // The dial rests on the square's bottom edge, not its centre. Its circle tops out at 0.16s,
    // leaving room above for the button, which occupies 0 to 0.09s.
    const float r = s * 0.42f, cx = x + s / 2, cy = y + s - r;
    const float t = s * 0.09f;
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    c.Arc(cx, cy, r, 0, 2 * std::numbers::pi_v<float>);
    c.Stroke();
    c.BeginPath();
    c.MoveTo(cx, cy);
    c.LineTo(cx + r * 0.45f, cy - r * 0.45f);
    c.Stroke();
    c.SetFillColor(color);
    c.BeginPath();
    Bar(c, cx - s * 0.14f, y, s * 0.28f, t);
    c.Fill();
}

void Sound(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.52f);
    const float cy = y + s / 2;
    c.SetFillColor(color);
    c.BeginPath();
    c.MoveTo(x, cy - s * 0.14f);
    c.LineTo(x + s * 0.2f, cy - s * 0.14f);
    c.LineTo(x + s * 0.46f, cy - s * 0.38f);
    c.LineTo(x + s * 0.46f, cy + s * 0.38f);
    c.LineTo(x + s * 0.2f, cy + s * 0.14f);
    c.LineTo(x, cy + s * 0.14f);
    c.ClosePath();
    c.Fill();
    // Two waves spreading to the right.
    constexpr float spread = 0.8f; // radians either side
    c.SetStrokeColor(color);
    c.SetLineWidth(s * 0.08f);
    // The outer wave reaches 0.5s + 0.46s, and half its line adds 0.04s, which lands exactly on
    // the square's right edge. A thicker line or larger radius would spill over.
    for (const float r : {s * 0.26f, s * 0.46f}) {
        c.BeginPath();
        c.Arc(x + s * 0.5f, cy, r, -spread, spread);
        c.Stroke();
    }
}

void Theme(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.46f);
    const float cx = x + s / 2, cy = y + s / 2, r = s / 2, line = s * 0.1f;
    constexpr float half = std::numbers::pi_v<float> / 2;
    c.SetStrokeColor(color);
    c.SetLineWidth(line);
    c.BeginPath();
    // The radius is reduced by half the line, so the stroke's outer edge is at r and its inner
    // edge at r - line, where the half disc begins.
    c.Arc(cx, cy, r - line / 2, 0, 4 * half);
    c.Stroke();
    c.SetFillColor(color);
    c.BeginPath();
    // Runs from the top through the right side to the bottom; closing the path adds the straight
    // vertical edge.
    c.Arc(cx, cy, r - line, -half, half);
    c.ClosePath();
    c.Fill();
}

void Star(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.54f);
    // Set slightly below the middle because a star's lower points reach less far than its top one:
    // it spans about 0.02s to 0.96s.
    const float cx = x + s / 2, cy = y + s * 0.54f;
    const float outer = s * 0.52f, inner = outer * 0.42f;
    constexpr float pi = std::numbers::pi_v<float>;
    c.SetFillColor(color);
    c.BeginPath();
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Steps of 36 degrees from straight up, alternating outer points and inner notches: i = 0
        // is the top point, i = 1 the notch at -54 degrees.
        const float angle = -pi / 2 + static_cast<float>(i) * pi / 5;
        const float px = cx + radius * std::cos(angle), py = cy + radius * std::sin(angle);
        if (i == 0) {
            c.MoveTo(px, py);
        } else {
            c.LineTo(px, py);
        }
    }
    c.ClosePath();
    c.Fill();
}

void Save(Canvas& c, const Rect& area, const Color& color) { Tray(c, area, color, Arrow::Into); }

void Export(Canvas& c, const Rect& area, const Color& color) { Tray(c, area, color, Arrow::OutOf); }

void Copy(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.44f);
    const float t = s * 0.1f, w = s * 0.68f;
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    // Inset by half the line so the stroke's outer edge touches the square's top and right. Its
    // outer corner radius becomes t + t / 2, matching the 1.5t of the filled sheet.
    c.RoundRect(x + s - w + t / 2, y + t / 2, w - t, w - t, t);
    c.Stroke();
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(x, y + s - w, w, w, t * 1.5f);
    c.Fill();
}

void Hold(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.4f);
    const float w = s * 0.3f;
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(x + s * 0.12f, y, w, s, w * 0.3f);
    // Placed from its right edge, mirroring the first bar: they cover 0.12s to 0.42s and 0.58s to
    // 0.88s.
    c.RoundRect(x + s * 0.88f - w, y, w, s, w * 0.3f);
    c.Fill();
}

void Clipboard(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.5f);
    const float t = s * 0.09f;
    const float left = x + s * 0.14f, width = s * 0.72f;
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    // The outline's bottom is pulled up by half the line, so the stroke ends at the square's edge.
    // The clip, 0 to 0.18s, covers the middle of the top line at 0.08s.
    c.RoundRect(left, y + s * 0.08f, width, s * 0.92f - t / 2, s * 0.08f);
    c.Stroke();
    c.SetFillColor(color);
    c.BeginPath();
    c.RoundRect(x + s * 0.32f, y, s * 0.36f, s * 0.18f, s * 0.05f);
    for (const float row : {0.42f, 0.6f, 0.78f}) {
        Bar(c, left + s * 0.14f, y + s * row, width - s * 0.28f, t);
    }
    c.Fill();
}

void Trash(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.46f);
    const float t = s * 0.1f;
    c.SetFillColor(color);
    c.BeginPath();
    Bar(c, x, y + s * 0.12f, s, t);
    // The handle reaches down to 0.14s and the lid starts at 0.12s, so the two join.
    c.RoundRect(x + s * 0.36f, y, s * 0.28f, s * 0.14f, t / 2);
    c.Fill();
    c.SetStrokeColor(color);
    c.SetLineWidth(t);
    c.BeginPath();
    // Left open at the top: the sides start 0.08s below the lid, and the gap sets the lid apart
    // from the bin.
    c.MoveTo(x + s * 0.14f, y + s * 0.3f);
    c.LineTo(x + s * 0.2f, y + s - t / 2);
    c.LineTo(x + s * 0.8f, y + s - t / 2);
    c.LineTo(x + s * 0.86f, y + s * 0.3f);
    c.Stroke();
    c.BeginPath();
    for (const float column : {0.4f, 0.6f}) {
        c.MoveTo(x + s * column, y + s * 0.42f);
        c.LineTo(x + s * column, y + s * 0.8f);
    }
    c.Stroke();
}

void Check(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.44f);
    c.SetStrokeColor(color);
    c.SetLineWidth(s * 0.16f);
    c.BeginPath();
    c.MoveTo(x + s * 0.05f, y + s * 0.55f);
    // The corner, left of the middle and lowest of the three points; one unbroken stroke makes the
    // two arms join here.
    c.LineTo(x + s * 0.38f, y + s * 0.86f);
    c.LineTo(x + s * 0.95f, y + s * 0.2f);
    c.Stroke();
}

} // namespace App::Icons
