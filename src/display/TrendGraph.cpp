#include "display/TrendGraph.h"

#include "platform/render/Canvas.h"
#include "sensing/AngleTrend.h"
#include "sensing/LevelManager.h"

#include <algorithm>

using Platform::Canvas;
using Platform::Rect;

namespace {

// Maps the trend's points into a plot rectangle (drawing coordinates, y down).
struct Plot {
    Rect area;
    const AngleTrend& trend;
    double newest;

    float X(double seconds) const {
        const auto share = static_cast<float>((newest - seconds) / static_cast<double>(AngleTrend::Window));
        return area.XMax() - std::clamp(share, 0.0f, 1.0f) * area.width;
    }
    float Y(float degrees) const {
        const auto scale = static_cast<float>(trend.Scale());
        const float bottom = trend.IsSigned() ? -scale / 2 : 0.0f;
        const float share = std::clamp((degrees - bottom) / scale, 0.0f, 1.0f);
        return area.YMax() - share * area.height;
    }
};

void DrawBand(Canvas& c, const Plot& plot) {
    const auto& points = plot.trend.Points();
    c.BeginPath();
    c.MoveTo(plot.X(points.front().seconds), plot.Y(points.front().degrees + points.front().uncertainty));
    for (const auto& p : points) {
        c.LineTo(plot.X(p.seconds), plot.Y(p.degrees + p.uncertainty));
    }
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        c.LineTo(plot.X(p->seconds), plot.Y(p->degrees - p->uncertainty));
    }
    c.ClosePath();
    c.Fill();
}

void DrawLine(Canvas& c, const Plot& plot) {
    const auto& points = plot.trend.Points();
    c.BeginPath();
    c.MoveTo(plot.X(points.front().seconds), plot.Y(points.front().degrees));
    for (const auto& p : points) {
        c.LineTo(plot.X(p.seconds), plot.Y(p.degrees));
    }
    c.Stroke();
}

} // namespace

void TrendGraph::OnDraw(Canvas& canvas, const Rect& area) {
    canvas.SetFillColor(face);
    canvas.BeginPath();
    canvas.RoundRect(area.x, area.y, area.width, area.height, cornerRadius);
    canvas.Fill();
    // Lines stay inside the face, so a new point redraws nothing beyond it.
    canvas.BeginPath();
    canvas.Rect(area.x, area.y, area.width, area.height);
    canvas.Clip();
    const AngleTrend* trend = AngleTrend::Instance.Get();
    if (!trend) {
        return;
    }
    const Rect plotArea{area.x + padding, area.y + padding, area.width - 2 * padding, area.height - 2 * padding};
    const double newest = trend->Points().empty() ? 0.0 : trend->Points().back().seconds;
    const Plot plot{plotArea, *trend, newest};

    canvas.SetStrokeColor(zero);
    canvas.SetLineWidth(lineWidth / 2);
    canvas.BeginPath();
    canvas.MoveTo(plotArea.x, plot.Y(0));
    canvas.LineTo(plotArea.XMax(), plot.Y(0));
    canvas.Stroke();

    // The value at the top edge, so the line can be read.
    const auto scale = static_cast<float>(trend->Scale());
    const float top = trend->IsSigned() ? scale / 2 : scale;
    canvas.SetFillColor(label);
    canvas.SetFont(labelSize);
    canvas.SetTextAlign(Platform::TextAlign::Left);
    canvas.SetTextBaseline(Platform::TextBaseline::Top);
    canvas.FillText(LevelManager::DegreeToDisplayString(top, SlopeUnit::Degree, top < 0.1f ? "F2" : "F1"), plotArea.x,
                    plotArea.y);

    if (trend->Points().size() < 2) {
        return;
    }
    canvas.SetFillColor(band);
    DrawBand(canvas, plot);
    canvas.SetStrokeColor(line);
    canvas.SetLineWidth(lineWidth);
    DrawLine(canvas, plot);
}
