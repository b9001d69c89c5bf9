/*
 * Implements the HTML-style canvas on a Cairo image surface. Paints, alpha, font and line width
 * live in state and reach Cairo when something is drawn, while the matrix, clip and path live in
 * the Cairo context; Save and Restore therefore move both stacks together. Fill and Stroke set the
 * source first, then let DrawLongPath rasterise long straight paths through a coverage mask, or
 * else leave the path to Cairo. Drawing calls also report their extents to touched while it is
 * tracking.
 */
#include "platform/backends/native/CairoCanvas.h"

#include "platform/backends/native/CairoImage.h"
#include "platform/backends/native/CoverageMask.h"
#include "platform/backends/native/PangoText.h"
#include "platform/backends/native/PngWriter.h"
#include "platform/backends/native/StrokeOutline.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

// Far above any text the app draws, far below Cairo's limit.
constexpr double kMaxFontSize = 16384.0;

template <typename... T>
bool Finite(T... values) {
    return (std::isfinite(values) && ...);
}

// Cairo puts a context into a lasting error state when given a matrix it cannot invert, so
// matrices are tested here first. The determinant is checked as well because finite entries can
// still overflow in the products.
bool Invertible(const cairo_matrix_t& m) {
    const double det = m.xx * m.yy - m.yx * m.xy;
    return Finite(m.xx, m.yx, m.xy, m.yy, m.x0, m.y0) && std::isfinite(det) && det != 0.0;
}

// The caller owns the returned pattern. Alpha is multiplied into the stops, since a pattern used
// as source has no overall alpha of its own.
cairo_pattern_t* CreatePattern(const Gradient& g, float alpha) {
    cairo_pattern_t* pattern = g.kind == Gradient::Kind::Linear
                                   ? cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1)
                                   : cairo_pattern_create_radial(g.x0, g.y0, g.r0, g.x1, g.y1, g.r1);
    for (const GradientStop& stop : g.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.offset, 0.0f, 1.0f), stop.color.r, stop.color.g,
                                          stop.color.b, stop.color.a * alpha);
    }
    return pattern;
}

// For a transform that only scales, mirrors and turns by quarter turns (up to rounding), the
// CairoImage orientation whose copy it draws as a positive scale; -1 for any other transform.
int AxisAlignedOrientation(const cairo_matrix_t& m) {
    constexpr double tolerance = 1e-4;
    const double size = std::max({std::abs(m.xx), std::abs(m.yx), std::abs(m.xy), std::abs(m.yy)});
    // The tolerance is relative to the largest entry, so scale does not matter. Mirroring x with
    // xx = -2 and yy = 2 gives 1; a quarter turn with yx = 1 and xy = -1 gives 4 | 2 = 6.
    if (std::abs(m.xy) <= tolerance * size && std::abs(m.yx) <= tolerance * size) {
        return (m.xx < 0 ? 1 : 0) | (m.yy < 0 ? 2 : 0);
    }
    if (std::abs(m.xx) <= tolerance * size && std::abs(m.yy) <= tolerance * size) {
        // Device x follows image y and device y image x.
        return 4 | (m.yx < 0 ? 1 : 0) | (m.xy < 0 ? 2 : 0);
    }
    return -1;
}

// Draws line with its top-left corner at (left, top) in the current source, laid on with alpha.
// Colour glyphs (emoji) ignore the source's alpha, so a faded text is drawn opaque into a group
// of its own box first. Pango draws from the current point: the path being built is kept aside
// meanwhile, as drawing text leaves it alone on an HTML canvas.
void ShowLayout(cairo_t* cr, const PangoText::Line& line, double left, double top, float alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    const bool faded = alpha < 1;
    if (faded) {
        const double margin = 0.1 * (line.ascent + line.descent); // for hinting and antialiasing
        cairo_save(cr);
        // The clip bounds the group's surface, which would otherwise be as large as the canvas's
        // current clip.
        cairo_rectangle(cr, left + line.inkLeft - margin, top + line.inkTop - margin,
                        line.inkRight - line.inkLeft + 2 * margin, line.inkBottom - line.inkTop + 2 * margin);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    cairo_move_to(cr, left, top);
    pango_cairo_show_layout(cr, line.layout);
    if (faded) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // Cairo's save and restore do not cover the path, so it is put back by hand, after clearing
    // what the text drawing left.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// A path of straight lines only with a run of this many segments is filled and stroked by a
// CoverageMask: a plotted line of a few hundred points costs Cairo's scan converter several times
// as much, while Cairo stays the cheaper for shapes of a few edges, however many.
constexpr size_t kLongPath = 32;
// Cairo's and the HTML canvas's default, in line widths.
constexpr float kMiterLimit = 10;

// A path's runs of straight lines, in user space.
struct Polyline {
    std::vector<Vector2> points;
    bool closed = false;
};

// The current path as polylines, when it is made of straight lines only and one of them is long.
std::optional<std::vector<Polyline>> LongStraightPath(cairo_t* cr) {
    cairo_path_t* path = cairo_copy_path(cr);
    std::vector<Polyline> lines;
    size_t longest = 0;
    bool straight = path->status == CAIRO_STATUS_SUCCESS;
    // An item's length counts its header and its points together, so this steps from header to
    // header.
    for (int i = 0; straight && i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& item = path->data[i];
        switch (item.header.type) {
        case CAIRO_PATH_MOVE_TO:
            lines.emplace_back();
            [[fallthrough]];
        // Cairo starts a copied subpath with a move, also after a close, so there is a run to
        // append to.
        case CAIRO_PATH_LINE_TO:
            lines.back().points.push_back(
                {static_cast<float>(path->data[i + 1].point.x), static_cast<float>(path->data[i + 1].point.y)});
            // Segments are one fewer than points: 33 points make 32 segments, just enough for
            // kLongPath. A closing edge is not counted.
            longest = std::max(longest, lines.back().points.size() - 1);
            break;
        case CAIRO_PATH_CLOSE_PATH:
            lines.back().closed = true;
            break;
        case CAIRO_PATH_CURVE_TO:
            straight = false;
            break;
        }
    }
    cairo_path_destroy(path);
    if (!straight || longest < kLongPath) {
        return std::nullopt;
    }
    return lines;
}

// Gives null for another backend's image, which callers must test for.
const CairoImage* AsCairo(const Image& image) {
    const auto* cairoImage = dynamic_cast<const CairoImage*>(&image);
    if (!cairoImage) {
        Log::Error("An image made by another canvas backend cannot be drawn with Cairo");
    }
    return cairoImage;
}

} // namespace

// Takes its own reference to the surface, so the caller keeps and must release the one it holds.
CairoCanvas::CairoCanvas(cairo_surface_t* target)
    : surface(cairo_surface_reference(target)), cr(cairo_create(target)) {}

std::unique_ptr<CairoCanvas> CairoCanvas::CreateOffscreen(int width, int height) {
    // A size of zero or less becomes one pixel, so there is always an image to draw into.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    auto canvas = std::make_unique<CairoCanvas>(target);
    // The canvas holds its own reference by now; dropping this one leaves the surface to live as
    // long as the canvas.
    cairo_surface_destroy(target);
    return canvas;
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

bool CairoCanvas::WritePng(const std::string& path) {
    std::string error;
    if (!Platform::WritePng(surface, path, error)) {
        Log::Error("Could not write the picture " + path + ": " + error);
        return false;
    }
    return true;
}

Color CairoCanvas::ReadPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return {0, 0, 0, 0};
    }
    // Drawing still pending in Cairo must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    const float a = static_cast<float>(argb >> 24) / 255.0f;
    const auto channel = [&](int shift) {
        // Stored channels are premultiplied and are divided by alpha here: with alpha 128 and red
        // 64, red comes out as 0.5. Where alpha is zero no colour can be recovered, and the
        // channels are 0.
        return a > 0 ? static_cast<float>((argb >> shift) & 0xFF) / 255.0f / a : 0.0f;
    };
    return {std::min(channel(16), 1.0f), std::min(channel(8), 1.0f), std::min(channel(0), 1.0f), a};
}

int CairoCanvas::Width() const { return cairo_image_surface_get_width(surface); }
int CairoCanvas::Height() const { return cairo_image_surface_get_height(surface); }

// The path belongs to neither stack: one begun before Save is still there after Restore, as on an
// HTML canvas.
void CairoCanvas::Save() {
    saved.push_back(state);
    cairo_save(cr);
}

void CairoCanvas::Restore() {
    if (saved.empty()) {
        return; // as in the HTML canvas, an unmatched restore does nothing
    }
    state = std::move(saved.back());
    saved.pop_back();
    cairo_restore(cr);
}

// A singular matrix never reaches Cairo, which keeps the last good one. The flag records that this
// one is out of date, until SetTransform or Restore brings a usable transform.
void CairoCanvas::ApplyMatrix(const cairo_matrix_t& matrix) {
    state.singular = !Invertible(matrix);
    if (!state.singular) {
        cairo_set_matrix(cr, &matrix);
    }
}

void CairoCanvas::Transform(float a, float b, float c, float d, float e, float f) {
    // Multiplying by a singular matrix stays singular, so nothing is lost by ignoring further
    // transforms; SetTransform, which replaces the matrix, does not test the flag.
    if (!Finite(a, b, c, d, e, f) || state.singular) {
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    cairo_matrix_t by;
    cairo_matrix_init(&by, a, b, c, d, e, f);
    cairo_matrix_t product;
    // The new transform applies to points first and the current one after: Scale(2, 2) followed by
    // Translate(10, 0) takes x = 1 to 11 and then to 22.
    cairo_matrix_multiply(&product, &by, &current);
    ApplyMatrix(product);
}

void CairoCanvas::SetTransform(float a, float b, float c, float d, float e, float f) {
    if (!Finite(a, b, c, d, e, f)) {
        return;
    }
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, a, b, c, d, e, f);
    ApplyMatrix(matrix);
}

void CairoCanvas::Translate(float x, float y) { Transform(1, 0, 0, 1, x, y); }

// A positive angle turns the x axis towards the y axis, which is clockwise on a surface whose y
// points down.
void CairoCanvas::Rotate(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Transform(c, s, -s, c, 0, 0);
}

void CairoCanvas::Scale(float sx, float sy) { Transform(sx, 0, 0, sy, 0, 0); }

void CairoCanvas::SetGlobalAlpha(float alpha) {
    if (Finite(alpha)) {
        state.alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

// The counters describe the path and not the drawing state, so they are reset here and left alone
// by Save and Restore.
void CairoCanvas::BeginPath() {
    cairo_new_path(cr);
    lineRun = longestLineRun = 0;
}

void CairoCanvas::MoveTo(float x, float y) {
    if (CanDraw() && Finite(x, y)) {
        cairo_move_to(cr, x, y);
        lineRun = 0;
    }
}

void CairoCanvas::LineTo(float x, float y) {
    if (!CanDraw() || !Finite(x, y)) {
        return;
    }
    if (cairo_has_current_point(cr)) {
        cairo_line_to(cr, x, y);
        // This count is a cheap hint that spares short paths a copy. Curves and ClosePath do not
        // reset it, so it may be too high; LongStraightPath then counts the real path.
        longestLineRun = std::max(longestLineRun, ++lineRun);
    } else {
        // Without a current point the line has no start, so it becomes a move and adds no segment.
        cairo_move_to(cr, x, y);
        lineRun = 0;
    }
}

void CairoCanvas::BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    if (!CanDraw() || !Finite(c1x, c1y, c2x, c2y, x, y)) {
        return;
    }
    // As on an HTML canvas, a curve without a current point starts at its first control point.
    if (!cairo_has_current_point(cr)) {
        cairo_move_to(cr, c1x, c1y);
    }
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x, y);
}

void CairoCanvas::QuadraticCurveTo(float cx, float cy, float x, float y) {
    if (!CanDraw() || !Finite(cx, cy, x, y)) {
        return;
    }
    if (!cairo_has_current_point(cr)) {
        cairo_move_to(cr, cx, cy);
    }
    double x0 = 0;
    double y0 = 0;
    // Cairo has cubic curves only, and the conversion needs the start point. On one axis, start 0,
    // control 3 and end 6 give cubic control points at 2 and 4.
    cairo_get_current_point(cr, &x0, &y0);
    // The cubic with control points two thirds of the way to the quadratic's one.
    const double qx = cx, qy = cy, ex = x, ey = y;
    cairo_curve_to(cr, x0 + 2.0 / 3.0 * (qx - x0), y0 + 2.0 / 3.0 * (qy - y0), ex + 2.0 / 3.0 * (qx - ex),
                   ey + 2.0 / 3.0 * (qy - ey), ex, ey);
}

void CairoCanvas::Arc(float x, float y, float radius, float startAngle, float endAngle, bool counterClockwise) {
    if (!CanDraw() || !Finite(x, y, radius, startAngle, endAngle) || radius < 0) {
        return;
    }
    // Cairo shifts the end angle by full turns until it lies in the chosen direction, and joins an
    // existing current point to the arc's start with a line.
    if (counterClockwise) {
        cairo_arc_negative(cr, x, y, radius, startAngle, endAngle);
    } else {
        cairo_arc(cr, x, y, radius, startAngle, endAngle);
    }
}

void CairoCanvas::Ellipse(float x, float y, float radiusX, float radiusY) {
    // A zero radius would make the scale below singular and put Cairo into its error state.
    if (!CanDraw() || !Finite(x, y, radiusX, radiusY) || radiusX <= 0 || radiusY <= 0) {
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    // Starts a fresh subpath, so that no line runs from the current point to the ellipse.
    cairo_new_sub_path(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, radiusX, radiusY);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    // The path keeps its shape when the matrix is put back. Doing so before any stroke keeps the
    // pen from being stretched by the two radii.
    cairo_set_matrix(cr, &current);
}

void CairoCanvas::Rect(float x, float y, float w, float h) {
    if (CanDraw() && Finite(x, y, w, h)) {
        cairo_rectangle(cr, x, y, w, h);
    }
}

void CairoCanvas::RoundRect(float left, float top, float width, float height, float radius) {
    if (!CanDraw() || !Finite(left, top, width, height, radius)) {
        return;
    }
    const double x = left, y = top, w = width, h = height;
    // Half the shorter side is the limit: a radius of 15 on a 100 by 20 box becomes 10, which
    // rounds the short ends fully.
    const double r = std::clamp(static_cast<double>(radius), 0.0, std::min(std::abs(w), std::abs(h)) / 2.0);
    if (r == 0 || w < 0 || h < 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    // The arcs run clockwise from the top right corner; Cairo adds the straight edges by joining
    // an arc's start to the end of the one before.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void CairoCanvas::ClosePath() { cairo_close_path(cr); }

void CairoCanvas::SetFillColor(const Color& color) { state.fill = {false, color, {}}; }
void CairoCanvas::SetFillGradient(const Gradient& gradient) { state.fill = {true, {}, gradient}; }
void CairoCanvas::SetStrokeColor(const Color& color) { state.stroke = {false, color, {}}; }
void CairoCanvas::SetStrokeGradient(const Gradient& gradient) { state.stroke = {true, {}, gradient}; }

void CairoCanvas::SetLineWidth(float width) {
    // An invalid width leaves the former one in force.
    if (Finite(width) && width > 0) {
        state.lineWidth = width;
    }
}

void CairoCanvas::SetSource(const Paint& paint, float alpha) {
    if (paint.isGradient) {
        cairo_pattern_t* pattern = CreatePattern(paint.gradient, alpha);
        // Cairo ties a pattern to the transform in force at this call, which is why a gradient is
        // set when drawing and not when chosen. The context takes its own reference, so ours can
        // go.
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
    } else {
        cairo_set_source_rgba(cr, paint.color.r, paint.color.g, paint.color.b, paint.color.a * alpha);
    }
}

void CairoCanvas::Fill() {
    if (!CanDraw()) {
        return;
    }
    SetSource(state.fill, state.alpha);
    // The source must be set by now, as the mask is painted with it. Both ways keep the path, so a
    // Stroke can follow on the same one.
    if (!DrawLongPath(false)) {
        cairo_fill_preserve(cr);
    }
    if (touched.Tracking()) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_path_extents(cr, &x0, &y0, &x1, &y1); // cheap, and holds the fill
        touched.Add(cr, x0, y0, x1, y1);
    }
}

void CairoCanvas::Stroke() {
    if (!CanDraw()) {
        return;
    }
    SetSource(state.stroke, state.alpha);
    // Set even when the long-path way draws the stroke, because the extents below are computed
    // from Cairo's line width.
    cairo_set_line_width(cr, state.lineWidth);
    if (!DrawLongPath(true)) {
        cairo_stroke_preserve(cr);
    }
    if (touched.Tracking()) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
        touched.Add(cr, x0, y0, x1, y1);
    }
}

// Appends to one flat list, where ends holds the index just past a polygon: a triangle and then a
// quadrilateral give 3 and 7.
void CairoCanvas::AddInDevice(std::span<const Vector2> polygon, std::vector<Vector2>& points,
                              std::vector<size_t>& ends) const {
    for (const Vector2& p : polygon) {
        double x = p.x, y = p.y;
        cairo_user_to_device(cr, &x, &y);
        points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    ends.push_back(points.size());
}

// False means that nothing has been drawn and the caller must let Cairo do it.
bool CairoCanvas::DrawLongPath(bool stroke) {
    const auto lines = longestLineRun >= kLongPath ? LongStraightPath(cr) : std::nullopt;
    if (!lines) {
        return false;
    }
    std::vector<Vector2> points;
    std::vector<size_t> ends;
    for (const Polyline& line : *lines) {
        if (stroke) {
            // The outline is made in user space and mapped to the device afterwards, so an uneven
            // scale stretches the pen as Cairo's own stroking would.
            OutlineStroke(line.points, line.closed, state.lineWidth, kMiterLimit,
                          [&](std::span<const Vector2> piece) { AddInDevice(piece, points, ends); });
        } else {
            AddInDevice(line.points, points, ends);
        }
    }
    // A transform far beyond the screen may take points to infinity, which Cairo meets better.
    if (!std::all_of(points.begin(), points.end(), [](const Vector2& p) { return Finite(p.x, p.y); })) {
        return false;
    }
    PaintCoverage(points, ends);
    return true;
}

// Expects the source to be set and the points to be finite device positions, since their bounds
// are converted to int.
void CairoCanvas::PaintCoverage(const std::vector<Vector2>& points, const std::vector<size_t>& ends) {
    cairo_save(cr);
    // With the identity, the clip extents and the mask's position are in device pixels. A gradient
    // already set as source stays tied to its own transform.
    cairo_identity_matrix(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    // The bounds start inside out, at the clip's opposite edges, so the points pull them into
    // place and an empty list leaves no area.
    double left = x1, top = y1, right = x0, bottom = y0;
    for (const Vector2& p : points) {
        left = std::min(left, double{p.x}), top = std::min(top, double{p.y});
        right = std::max(right, double{p.x}), bottom = std::max(bottom, double{p.y});
    }
    // The polygons' pixels within the clip's.
    const int l = static_cast<int>(std::floor(std::max(left, x0))), t = static_cast<int>(std::floor(std::max(top, y0)));
    const int r = static_cast<int>(std::ceil(std::min(right, x1))),
              b = static_cast<int>(std::ceil(std::min(bottom, y1)));
    // Polygons from x 10.3 to 20.7 in a clip from 0 to 15 give l = 10 and r = 15, so a width of 5.
    coverage.Reset({l, t, r - l, b - t});
    size_t start = 0;
    for (const size_t end : ends) {
        coverage.AddPolygon(std::span(points).subspan(start, end - start));
        start = end;
    }
    const PixelRect& area = coverage.Area();
    if (!area.Empty()) {
        // Cairo demands its own row alignment: 5 pixels of one byte take a row of 8 bytes.
        const int rowBytes = cairo_format_stride_for_width(CAIRO_FORMAT_A8, area.width);
        alphaBytes.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(area.height));
        coverage.Resolve(alphaBytes.data(), rowBytes);
        // The surface borrows alphaBytes without copying, so it has to be gone before the buffer
        // is resized or reused.
        cairo_surface_t* alpha =
            cairo_image_surface_create_for_data(alphaBytes.data(), CAIRO_FORMAT_A8, area.width, area.height, rowBytes);
        cairo_mask_surface(cr, alpha, area.x, area.y);
        cairo_surface_destroy(alpha);
    }
    cairo_restore(cr);
}

void CairoCanvas::Clip() {
    if (CanDraw()) {
        // Cairo intersects this with the clip already there, so a clip can only shrink until
        // Restore. The path is kept for a later Fill or Stroke.
        cairo_clip_preserve(cr);
        state.clipped = true;
    }
}

std::optional<Affine> CairoCanvas::DrawingTransform() const {
    // Cairo still holds the last invertible matrix then, and returning that one would be
    // misleading.
    if (state.singular) {
        return std::nullopt;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return Affine{static_cast<float>(m.xx), static_cast<float>(m.yx), static_cast<float>(m.xy),
                  static_cast<float>(m.yy), static_cast<float>(m.x0), static_cast<float>(m.y0)};
}

DeviceClip CairoCanvas::CurrentDeviceClip() const {
    if (!state.clipped) {
        return {};
    }
    // Cairo lists the clip as rectangles only when it is a union of whole pixels.
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    // Cairo reports clip rectangles in user space, so the identity is set for the query to get
    // device pixels.
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &current);
    DeviceClip clip{DeviceClip::Kind::Complex};
    // A clip that cannot be listed, or that takes several rectangles, stays Complex. An empty list
    // means everything is clipped away: it is a Rectangle whose position and size are left as
    // constructed.
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1) {
        clip.kind = DeviceClip::Kind::Rectangle;
        if (list->num_rectangles == 1) {
            const cairo_rectangle_t& r = list->rectangles[0];
            clip.x = static_cast<int>(std::lround(r.x));
            clip.y = static_cast<int>(std::lround(r.y));
            clip.width = static_cast<int>(std::lround(r.width));
            clip.height = static_cast<int>(std::lround(r.height));
        }
    }
    cairo_rectangle_list_destroy(list);
    return clip;
}

void CairoCanvas::Clear(const Color& color) {
    cairo_save(cr);
    // The whole surface is cleared whatever the clip; the restore below brings the clip back.
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    // This operator replaces pixels, so a translucent colour overwrites what was there and does
    // not blend with it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Works in device pixels but, unlike Clear, stays within the current clip. It also discards the
// path being built.
void CairoCanvas::ClearRect(const PixelRect& area, const Color& color) {
    if (area.Empty()) {
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_new_path(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CairoCanvas::DrawImage(const Image& image, float x, float y, float w, float h) {
    DrawImageRegion(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()), x, y, w, h);
}

void CairoCanvas::DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                                  float h) {
    const CairoImage* source = AsCairo(image);
    if (!source || !CanDraw() || !Finite(sx, sy, sw, sh, x, y, w, h) || sw <= 0 || sh <= 0 || w == 0 || h == 0 ||
        state.alpha <= 0) {
        return;
    }
    cairo_save(cr);
    // Taken together, these map the source region onto the target box: with sx = 10, sw = 20, x =
    // 100 and w = 40, image column 15 lands at (15 - 10) * 2 + 100 = 110. A negative w or h
    // mirrors the image.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / sw, h / sh);
    cairo_translate(cr, -sx, -sy);
    cairo_matrix_t placement; // image pixels to device pixels
    cairo_get_matrix(cr, &placement);
    const int orientation = AxisAlignedOrientation(placement);
    cairo_surface_t* pixels = source->Surface();
    double x0 = sx, y0 = sy, x1 = static_cast<double>(sx) + static_cast<double>(sw),
           y1 = static_cast<double>(sy) + static_cast<double>(sh);
    if (orientation >= 0) {
        // Drawn from a copy turned so that the blit is a plain positive scale: pixman's fast path.
        const cairo_matrix_t toVariant = source->VariantMatrix(orientation);
        cairo_matrix_t fromVariant = toVariant;
        cairo_matrix_invert(&fromVariant);
        cairo_matrix_t straight;
        // Goes from the turned copy back to the image and on to the device, which leaves a
        // positive scale and an offset.
        cairo_matrix_multiply(&straight, &fromVariant, &placement);
        // Removes the rounding left over within the orientation's tolerance, which would still
        // count as a rotation or shear.
        straight.xy = straight.yx = 0;
        cairo_set_matrix(cr, &straight);
        pixels = source->Variant(orientation);
        // The region's corners move into the copy's pixels too. They may change places there,
        // hence the min and abs where the clip is made.
        cairo_matrix_transform_point(&toVariant, &x0, &y0);
        cairo_matrix_transform_point(&toVariant, &x1, &y1);
    }
    cairo_set_source_surface(cr, pixels, 0, 0);
    // Artwork is rasterised near the size it is shown at, so bilinear sampling is enough.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    const bool wholeImage =
        sx == 0 && sy == 0 && sw == static_cast<float>(image.Width()) && sh == static_cast<float>(image.Height());
    // A part of an image needs a clip to keep its neighbouring pixels out. That replaces the
    // current path, while drawing a whole image leaves the path alone.
    if (!wholeImage) {
        cairo_new_path(cr);
        cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0));
        cairo_clip(cr);
    }
    cairo_paint_with_alpha(cr, state.alpha);
    cairo_restore(cr);
    if (touched.Tracking()) {
        // The matrix is the caller's again here, so the box is given in target coordinates, sorted
        // because w and h may be negative.
        touched.Add(cr, std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h));
    }
}

float CairoCanvas::FontSize() const {
    // Cairo keeps glyph positions in 24.8 fixed point: a font of 65536 px or more on the
    // device puts the shared font face into an error state, and no text draws again. The size
    // is held to the limit both as given and as the transform scales it.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The longer of the two transformed axes counts. A 100 px font under a scale of 300 would
    // reach 30000 px, so it is held to 16384 / 300, about 54.6.
    const double scale = std::max({1.0, std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy)});
    return static_cast<float>(std::min(static_cast<double>(state.fontSize), kMaxFontSize / scale));
}

void CairoCanvas::SetFont(float sizePixels, FontWeight weight) {
    // An invalid size leaves both the former size and the former weight in force.
    if (!Finite(sizePixels) || sizePixels <= 0) {
        return;
    }
    state.fontSize = sizePixels;
    state.weight = weight;
}

void CairoCanvas::SetTextAlign(TextAlign align) { state.align = align; }
void CairoCanvas::SetTextBaseline(TextBaseline baseline) { state.baseline = baseline; }

void CairoCanvas::FillText(std::string_view utf8, float x, float y) {
    if (!CanDraw() || !Finite(x, y) || utf8.empty()) {
        return;
    }
    // Pango and Cairo take only valid UTF-8, so bad bytes become U+FFFD first.
    const PangoText::Line& line = PangoText::Shared().Layout(Utf8::Sanitize(utf8).text, state.weight, FontSize());
    double left = x;
    if (state.align == TextAlign::Center) {
        left -= line.width / 2;
    } else if (state.align == TextAlign::Right) {
        left -= line.width;
    }
    double baseline = y;
    switch (state.baseline) {
    case TextBaseline::Top:
        baseline += line.ascent;
        break;
    case TextBaseline::Middle:
        // With ascent 12 and descent 4 the baseline moves down by 4, so the line's box reaches
        // from 8 above y to 8 below it.
        baseline += (line.ascent - line.descent) / 2;
        break;
    case TextBaseline::Bottom:
        baseline -= line.descent;
        break;
    case TextBaseline::Alphabetic:
        break;
    }
    // The layout is placed by its top edge, so the wanted baseline is converted with the line's
    // own offset.
    const double top = baseline - line.baseline;
    Paint opaque = state.fill;
    float alpha = state.alpha;
    if (!opaque.isGradient) {
        // The colour's alpha joins the global one, so that ShowLayout fades plain and colour
        // glyphs alike: 0.5 and 0.5 give 0.25. A gradient keeps the alphas of its stops.
        alpha *= opaque.color.a;
        opaque.color.a = 1;
    }
    SetSource(opaque, 1);
    ShowLayout(cr, line, left, top, alpha);
    if (touched.Tracking()) {
        // The ink box is reported and not the advance width, because glyphs can reach outside
        // their advance.
        touched.Add(cr, left + line.inkLeft, top + line.inkTop, left + line.inkRight, top + line.inkBottom);
    }
}

float CairoCanvas::MeasureText(std::string_view utf8) {
    if (utf8.empty()) {
        return 0;
    }
    // Uses the same cleaned text, weight and limited size as FillText, so the width matches what
    // is drawn. Under a transform large enough to reach the limit, the result therefore depends on
    // the transform.
    return PangoText::Shared().Width(Utf8::Sanitize(utf8).text, state.weight, FontSize());
}

std::unique_ptr<Image> CairoCanvas::CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                                ImageOpacity opacity) {
    return std::make_unique<CairoImage>(CairoImage::Rasterise(w, h, draw, opacity));
}

std::unique_ptr<Image> CairoCanvas::CreateTintedImage(const Image& image, const Color& tint) {
    const CairoImage* source = AsCairo(image);
    // An image from another backend gives null, so the caller must check the result.
    return source ? std::make_unique<CairoImage>(source->TintedPixels(tint)) : nullptr;
}

std::unique_ptr<Image> CairoCanvas::CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w,
                                                           int h) {
    const CairoImage* source = AsCairo(image);
    // For an image from another backend the base class's version is used, after AsCairo has logged
    // the mismatch.
    return source ? std::make_unique<CairoImage>(source->TransformedPixels(imageToCopy, w, h))
                  : Canvas::CreateTransformedImage(image, imageToCopy, w, h);
}

} // namespace Platform
