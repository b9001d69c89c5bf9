/*
 * Draws the angle trend in two stages: ShapeIn works out all coordinates and the label, and Draw
 * paints from that shape alone. OnDraw compares the new shape with the one last drawn and raises
 * the version only when they differ, so an unchanged graph can reuse its cached drawing.
 * StateAsKept answers the same question more cheaply, from the trend's revision and the style.
 */
#include "display/TrendGraph.h"

#include "platform/render/Canvas.h"
#include "sensing/AngleTrend.h"
#include "sensing/LevelManager.h"

#include <algorithm>

using Platform::Canvas;
using Platform::Rect;
using Platform::Vector2;

namespace {

// Maps the trend's points into a plot rectangle (drawing coordinates, y down).
struct Plot {
    Rect area;
    const AngleTrend& trend;
    double newest;

    float X(double seconds) const {
        // 0 for the newest point, at the right edge, and 1 for a point a whole window older, at
        // the left; older ones are held at the left edge.
        const auto share = static_cast<float>((newest - seconds) / static_cast<double>(AngleTrend::Window));
        return area.XMax() - std::clamp(share, 0.0f, 1.0f) * area.width;
    }
    float Y(float degrees) const {
        const auto scale = static_cast<float>(trend.Scale());
        // A signed trend has zero at mid-height: with scale 10 it spans -5 to 5, so 2.5 degrees
        // gives a share of 0.75. An unsigned one spans 0 to 10.
        const float bottom = trend.IsSigned() ? -scale / 2 : 0.0f;
        const float share = std::clamp((degrees - bottom) / scale, 0.0f, 1.0f);
        return area.YMax() - share * area.height;
    }
};

// A path through points, from the first.
void Through(Canvas& c, const std::vector<Vector2>& points) {
    // Needs at least one point; Draw returns before this when there are none.
    c.MoveTo(points.front().x, points.front().y);
    for (const Vector2& p : points) {
        c.LineTo(p.x, p.y);
    }
}

} // namespace

void TrendGraph::ShapeIn(const Rect& area, Shape& shape) const {
    shape.area = area;
    shape.style = style;
    shape.points.clear();
    shape.upper.clear();
    shape.lower.clear();
    const AngleTrend* trend = AngleTrend::Instance.Get();
    shape.hasTrend = trend != nullptr;
    if (!trend) {
        // Reset along with the label, so that two shapes without a trend compare equal whatever
        // the reused one held before.
        shape.zeroY = 0;
        shape.top.clear();
        return;
    }
    const float padding = style.padding;
    const Rect plotArea{area.x + padding, area.y + padding, area.width - 2 * padding, area.height - 2 * padding};
    const double newest = trend->Points().empty() ? 0.0 : trend->Points().back().seconds;
    const Plot plot{plotArea, *trend, newest};
    shape.zeroY = plot.Y(0);
    // The value at the top edge, so the line can be read.
    const auto scale = static_cast<float>(trend->Scale());
    const float top = trend->IsSigned() ? scale / 2 : scale;
    // A top value under 0.1, such as 0.05, needs the second decimal to be readable.
    shape.top = LevelManager::DegreeToDisplayString(top, SlopeUnit::Degree, top < 0.1f ? "F2" : "F1");
    // One point makes no line; the zero line and the label are still drawn.
    if (trend->Points().size() < 2) {
        return;
    }
    for (const auto& p : trend->Points()) {
        const float x = plot.X(p.seconds);
        shape.points.push_back({x, plot.Y(p.degrees)});
        shape.upper.push_back({x, plot.Y(p.degrees + p.uncertainty)});
        shape.lower.push_back({x, plot.Y(p.degrees - p.uncertainty)});
    }
    // Turned right to left, so that Draw can follow the upper edge out and the lower edge back as
    // one closed outline.
    std::reverse(shape.lower.begin(), shape.lower.end());
}

void TrendGraph::Draw(Canvas& canvas, const Shape& shape) {
    const Rect& area = shape.area;
    const Style& look = shape.style;
    canvas.SetFillColor(look.face);
    canvas.BeginPath();
    canvas.RoundRect(area.x, area.y, area.width, area.height, look.cornerRadius);
    canvas.Fill();
    // Lines stay inside the face, so a new point redraws nothing beyond it.
    canvas.BeginPath();
    canvas.Rect(area.x, area.y, area.width, area.height);
    canvas.Clip();
    if (!shape.hasTrend) {
        return;
    }
    canvas.SetStrokeColor(look.zero);
    canvas.SetLineWidth(look.lineWidth / 2);
    canvas.BeginPath();
    canvas.MoveTo(area.x + look.padding, shape.zeroY);
    canvas.LineTo(area.XMax() - look.padding, shape.zeroY);
    canvas.Stroke();

    canvas.SetFillColor(look.label);
    canvas.SetFont(look.labelSize);
    canvas.SetTextAlign(Platform::TextAlign::Left);
    canvas.SetTextBaseline(Platform::TextBaseline::Top);
    canvas.FillText(shape.top, area.x + look.padding, area.y + look.padding);

    // The three point lists are filled together, so this test covers the band's edges too.
    if (shape.points.empty()) {
        return;
    }
    canvas.SetFillColor(look.band);
    canvas.BeginPath();
    Through(canvas, shape.upper);
    for (const Vector2& p : shape.lower) {
        canvas.LineTo(p.x, p.y);
    }
    canvas.ClosePath();
    canvas.Fill();
    canvas.SetStrokeColor(look.line);
    canvas.SetLineWidth(look.lineWidth);
    canvas.BeginPath();
    Through(canvas, shape.points);
    canvas.Stroke();
}

bool TrendGraph::StateAsKept() const {
    const AngleTrend* trend = AngleTrend::Instance.Get();
    // A different trend counts as changed even at an equal revision. Without a trend, only a
    // drawing made without one (-1) still holds.
    const bool sameTrend = trend ? drawnTrend == trend && trend->Revision() == drawnRevision : drawnRevision < 0;
    return sameTrend && drawn.style == style;
}

void TrendGraph::OnDraw(Canvas& canvas, const Rect& area) {
    ShapeIn(area, next);
    if (!(next == drawn)) {
        // The swap leaves the old shape's buffers in next, for the following call to refill.
        std::swap(next, drawn);
        ++version;
    }
    // Noted even when the shape came out equal, so that StateAsKept compares with the latest
    // revision looked at.
    drawnTrend = AngleTrend::Instance.Get();
    drawnRevision = drawnTrend ? drawnTrend->Revision() : -1;
    // The callback reads drawn, so the swap has to come before it.
    canvas.DrawCached(this, version, [this](Canvas& c) { Draw(c, drawn); });
}
