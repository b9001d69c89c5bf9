#include "app/art/Icons.h"

#include "platform/render/Canvas.h"

#include <algorithm>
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

Square Centred(const Rect& area, float share) {
    const float s = std::min(area.width, area.height) * share;
    return {area.x + (area.width - s) / 2, area.y + (area.height - s) / 2, s};
}

void Bar(Canvas& c, float x, float y, float w, float h) { c.RoundRect(x, y, w, h, h / 2); }

} // namespace

void Layout(Canvas& c, const Rect& area, const Color& color) {
    const auto [x, y, s] = Centred(area, 0.42f);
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
    const float knobs[] = {0.68f, 0.3f, 0.56f};
    c.SetFillColor(color);
    for (int i = 0; i < 3; ++i) {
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
    Bar(c, x + s * 0.32f, midY - t / 2, s * 0.56f, t);
    c.Fill();
    c.BeginPath();
    c.MoveTo(tip, midY);
    c.LineTo(tip - head, midY - head);
    c.LineTo(tip - head, midY + head);
    c.ClosePath();
    c.Fill();
}

} // namespace App::Icons
