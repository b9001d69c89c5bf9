#include "app/art/LevelArt.h"

#include "app/art/Palette.h"
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace App::Artwork {

using Platform::Canvas;
using Platform::Color;
using Platform::Gradient;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

void Capsule(Canvas& c, float x, float y, float w, float h) { c.RoundRect(x, y, w, h, std::min(w, h) * 0.5f); }

void Circle(Canvas& c, float cx, float cy, float r) {
    c.BeginPath();
    c.Arc(cx, cy, r, 0, 2 * Pi);
    c.ClosePath();
}

// Pixels of a smooth fill per pixel of the image it is painted in before it is scaled up.
constexpr float kRampStep = 4;

// Fills the rectangle (x, y, w, h), within the clip in force, with what paint draws there, painted
// at 1/step of the size and scaled up. Only for gradients: a gradient costs pixman 5 to 25 ns a
// pixel, and the bilinear scaling follows a linear ramp exactly and a radial one to a fraction of
// a colour level. paint draws in this canvas's coordinates and must cover a margin of step
// around the rectangle, which the filter reads at the edges.
void SmoothFill(Canvas& c, float x, float y, float w, float h, float step, const std::function<void(Canvas&)>& paint) {
    const int sw = static_cast<int>(std::ceil(w / step)) + 2;
    const int sh = static_cast<int>(std::ceil(h / step)) + 2;
    const auto small = c.CreateImage(sw, sh, [&](Canvas& s) {
        s.Scale(1 / step, 1 / step);
        s.Translate(step - x, step - y);
        paint(s);
    });
    if (!small) {
        paint(c);
        return;
    }
    c.DrawImageRegion(*small, 1, 1, w / step, h / step, x, y, w, h);
}

// The path's area filled with gradient, through SmoothFill: path is clipped to, then the
// gradient painted over its bounding box (x, y, w, h).
void SmoothFillPath(Canvas& c, float x, float y, float w, float h, const std::function<void()>& path,
                    const Gradient& gradient) {
    c.Save();
    c.BeginPath();
    path();
    c.Clip();
    SmoothFill(c, x, y, w, h, kRampStep, [&](Canvas& s) {
        s.SetFillGradient(gradient);
        s.FillRect(x - kRampStep, y - kRampStep, w + 2 * kRampStep, h + 2 * kRampStep);
    });
    c.Restore();
}

// A metal ring: light from the top-left, dark towards the bottom-right.
void Bezel(Canvas& c, float x, float y, float w, float h, bool round) {
    const Palette& p = Palette::Current();
    SmoothFillPath(
        c, x, y, w, h,
        [&] {
            if (round) {
                c.Ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
            } else {
                Capsule(c, x, y, w, h);
            }
        },
        Gradient::Linear(x, y, x + w * 0.3f, y + h, {{0, p.BezelLight}, {0.5f, p.BezelMid}, {1, p.BezelDark}}));
}

// A dark ramp over a whole screen changes by one level of eight-bit colour every few dozen
// pixels, which the eye sees as rings; a fine, faint noise of one level up or down hides them.
void Grain(Canvas& c, float w, float h) {
    constexpr int kTile = 64;
    const auto tile = c.CreateImage(kTile, kTile, [](Canvas& t) {
        // One path of single pixels per colour: a fill per pixel would cost more than the board.
        for (const uint32_t colour : {1u, 2u}) {
            uint32_t seed = 0x2545f491u;
            t.BeginPath();
            for (int y = 0; y < kTile; ++y) {
                for (int x = 0; x < kTile; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    if (seed >> 30 == colour) { // 0 to 3: 0 and 3 stay clear
                        t.Rect(static_cast<float>(x), static_cast<float>(y), 1, 1);
                    }
                }
            }
            t.SetFillColor(colour == 1 ? Color::Hex(0xffffff, 1.0f / 255) : Color::Hex(0x000000, 5.0f / 255));
            t.Fill();
        }
    });
    if (!tile) {
        return;
    }
    for (float y = 0; y < h; y += kTile) {
        for (float x = 0; x < w; x += kTile) {
            c.DrawImage(*tile, x, y, kTile, kTile);
        }
    }
}

} // namespace

void Board(Canvas& c, float w, float h) {
    // The ramps change by a level every few dozen pixels, so an eighth of the size is plenty.
    constexpr float step = 2 * kRampStep;
    const Palette& p = Palette::Current();
    SmoothFill(c, 0, 0, w, h, step, [w, h, &p](Canvas& s) {
        s.SetFillGradient(Gradient::Linear(0, 0, 0, h, {{0, p.BoardTop}, {1, p.BoardBottom}}));
        s.FillRect(-step, -step, w + 2 * step, h + 2 * step);
        // A soft vignette keeps the eye on the vials, whatever the window's shape.
        const float reach = std::max(w, h) * 0.7f;
        s.SetFillGradient(Gradient::Radial(w / 2, h * 0.45f, 0, w / 2, h * 0.45f, reach,
                                           {{0, Color::Hex(0xffffff, 0.035f)}, {1, p.Vignette}}));
        s.FillRect(-step, -step, w + 2 * step, h + 2 * step);
    });
    Grain(c, w, h);
}

void RoundVial(Canvas& c, float w, float h, float ring) {
    const Palette& p = Palette::Current();
    const float s = std::min(w, h), r = s / 2;
    Bezel(c, 0, 0, s, s, true);
    const float inner = r * (1 - RoundWall);
    SmoothFillPath(
        c, r - inner, r - inner, 2 * inner, 2 * inner, [&] { c.Arc(r, r, inner, 0, 2 * Pi); },
        Gradient::Radial(r * 0.8f, r * 0.7f, inner * 0.05f, r, r, inner,
                         {{0, p.LiquidLight}, {0.7f, p.LiquidMid}, {1, p.LiquidDark}}));
    // The level ring just around a centred bubble, one at twice its size, a fine cross.
    c.SetStrokeColor(p.Marking);
    c.SetLineWidth(s * RingStroke);
    Circle(c, r, r, inner * ring);
    c.Stroke();
    c.SetLineWidth(s * 0.006f);
    Circle(c, r, r, inner * ring * 2);
    c.Stroke();
    c.SetLineWidth(s * 0.004f);
    c.BeginPath();
    c.MoveTo(r - inner, r);
    c.LineTo(r + inner, r);
    c.MoveTo(r, r - inner);
    c.LineTo(r, r + inner);
    c.SetStrokeColor(p.Marking.WithAlpha(0.35f));
    c.Stroke();
}

void RoundVialGlass(Canvas& c, float w, float h) {
    const Palette& p = Palette::Current();
    const float s = std::min(w, h), r = s / 2, inner = r * (1 - RoundWall);
    // A faint shadow under the rim and a bright crescent top-left, over the bubble.
    SmoothFillPath(
        c, r - inner, r - inner, 2 * inner, 2 * inner, [&] { c.Arc(r, r, inner, 0, 2 * Pi); },
        Gradient::Radial(r, r, inner * 0.8f, r, r, inner,
                         {{0, Color::Hex(0x000000, 0)}, {1, Color::Hex(0x000000, 0.35f)}}));
    c.Save();
    Circle(c, r, r, inner);
    c.Clip();
    // The window's reflection: a soft band along the upper-left rim.
    c.Save();
    c.Translate(r - inner * 0.5f, r - inner * 0.5f);
    c.Rotate(-Pi / 4);
    c.BeginPath();
    c.Ellipse(0, 0, inner * 0.52f, inner * 0.13f);
    c.SetFillGradient(
        Gradient::Linear(0, -inner * 0.13f, 0, inner * 0.13f, {{0, p.Glass}, {1, Color::Hex(0xffffff, 0.05f)}}));
    c.Fill();
    c.Restore();
    c.Restore();
}

void TubeVial(Canvas& c, float w, float h, float marks) {
    const Palette& p = Palette::Current();
    Bezel(c, 0, 0, w, h, false);
    const float inset = h * TubeWall;
    const float x = inset, y = inset, iw = w - 2 * inset, ih = h - 2 * inset;
    c.Save();
    c.BeginPath();
    Capsule(c, x, y, iw, ih);
    c.Clip();
    // Cylindrical shading: dark at the walls, light along the middle.
    c.SetFillGradient(Gradient::Linear(
        0, y, 0, y + ih, {{0, p.LiquidDark}, {0.3f, p.LiquidLight}, {0.55f, p.LiquidMid}, {1, p.LiquidDark}}));
    c.FillRect(x, y, iw, ih);
    // The two level marks.
    const float cx = w / 2, half = marks * h + h * 0.02f;
    c.SetFillColor(p.Marking);
    for (float mx : {cx - half, cx + half}) {
        c.FillRect(mx - h * 0.02f, y, h * 0.04f, ih);
    }
    c.SetFillColor(p.Marking.WithAlpha(0.3f));
    c.FillRect(cx - h * 0.008f, y + ih * 0.25f, h * 0.016f, ih * 0.5f);
    c.Restore();
}

void TubeVialGlass(Canvas& c, float w, float h) {
    const Palette& p = Palette::Current();
    const float inset = h * TubeWall, ih = h - 2 * inset;
    c.BeginPath();
    Capsule(c, inset + ih * 0.4f, inset + ih * 0.1f, w - 2 * inset - ih * 0.8f, ih * 0.18f);
    c.SetFillColor(p.Glass.WithAlpha(0.5f));
    c.Fill();
    // Darker walls, drawn over the bubble so that it sits inside the tube.
    c.Save();
    c.BeginPath();
    Capsule(c, inset, inset, w - 2 * inset, ih);
    c.Clip();
    c.SetFillGradient(Gradient::Linear(0, inset, 0, inset + ih,
                                       {{0, Color::Hex(0x000000, 0.35f)},
                                        {0.2f, Color::Hex(0x000000, 0)},
                                        {0.8f, Color::Hex(0x000000, 0)},
                                        {1, Color::Hex(0x000000, 0.4f)}}));
    c.FillRect(0, 0, w, h);
    c.Restore();
}

void Bubble(Canvas& c, float w, float h, bool level) {
    const Palette& p = Palette::Current();
    // The rim's stroke, half outside the outline, ends at the canvas's edges.
    const float rim = std::min(w, h) * 0.05f;
    const float cx = w / 2, cy = h / 2, rx = w / 2 - rim / 2, ry = h / 2 - rim / 2;
    const Color core = level ? p.LevelCore : p.BubbleCore;
    const Color edge = level ? p.LevelRim : p.BubbleRim;
    c.BeginPath();
    c.Ellipse(cx, cy, rx, ry);
    c.SetFillGradient(Gradient::Radial(cx, cy - ry * 0.2f, 0, cx, cy, std::max(rx, ry),
                                       {{0, core.WithAlpha(0.92f)}, {0.75f, core.WithAlpha(0.75f)}, {1, edge}}));
    c.Fill();
    c.SetLineWidth(rim);
    c.SetStrokeColor(edge.WithAlpha(0.9f));
    c.Stroke();
}

void BubbleHighlight(Canvas& c, float w, float h) {
    c.BeginPath();
    c.Ellipse(w / 2 * 0.7f, h / 2 * 0.55f, w / 2 * 0.33f, h / 2 * 0.15f);
    c.SetFillColor(Color::Hex(0xffffff, 0.9f));
    c.Fill();
}

void Arrow(Canvas& c, float w, float h) {
    const Palette& p = Palette::Current();
    const float s = std::min(w, h);
    c.BeginPath();
    c.MoveTo(s * 0.5f, s * 0.95f);
    c.LineTo(s * 0.92f, s * 0.45f);
    c.LineTo(s * 0.64f, s * 0.45f);
    c.LineTo(s * 0.64f, s * 0.05f);
    c.LineTo(s * 0.36f, s * 0.05f);
    c.LineTo(s * 0.36f, s * 0.45f);
    c.LineTo(s * 0.08f, s * 0.45f);
    c.ClosePath();
    c.SetFillColor(p.Accent);
    c.Fill();
}

} // namespace App::Artwork
