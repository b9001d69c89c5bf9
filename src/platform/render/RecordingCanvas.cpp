/*
 * Turns canvas calls into display list operations, each with a hash of what it draws and a box of
 * the pixels it may change. Path calls add steps while keeping a running hash and a device-space
 * box; Fill, Stroke and Clip copy the path built so far into the list. Fills, strokes, images and
 * text set their own fields and bounds, then go through Finish, which adds transform, alpha and
 * clip and drops whatever has empty bounds. DrawCached goes one step further and copies a whole
 * range of operations from the previous frame's list when key, version and starting state agree.
 * Begin has to come first in a frame, since it supplies the target and the list that the other
 * calls write to.
 */
#include "platform/render/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Platform {

namespace {

// A single NaN or infinity makes the answer false, so callers can drop a call before it reaches
// the path, the matrix or a hash.
template <typename... T>
bool Finite(T... values) {
    return (std::isfinite(values) && ...);
}

// Mixes in the bytes of each value eight at a time (a path of many lines is hashed in every
// frame): equal operations hash equal, and different ones practically never do.
class Hasher {
public:
    // The seed may be an earlier Value(), which is the whole internal state, so hashing resumes
    // where it stopped. AddCommand extends pathHash this way, and Finish extends the hash its
    // caller began.
    explicit Hasher(uint64_t seed = 1469598103934665603ull) : h(seed) {}
    // Hashes the object's raw bytes, so it suits only types without padding, whose bytes would be
    // indeterminate. Affine and Color have overloads that list their floats instead. Being
    // bytewise, it also tells 0.0f from -0.0f.
    template <typename T>
    Hasher& Add(const T& value) {
        return Bytes(&value, sizeof(T));
    }
    Hasher& Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Twenty bytes make two full words and a tail of four. The tail is closed at the end of
        // the call, so the same bytes split over two calls can hash differently; equal operations
        // must be fed in equal pieces.
        for (; size >= sizeof(uint64_t); p += sizeof(uint64_t), size -= sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, p, sizeof(word));
            Mix(word);
        }
        if (size > 0) {
            // The length of the tail in the top byte: "a" and "a\0" differ.
            uint64_t word = 0;
            std::memcpy(&word, p, size);
            Mix(word ^ (static_cast<uint64_t>(size) << 56));
        }
        return *this;
    }
    Hasher& Add(const Affine& t) {
        const float values[] = {t.a, t.b, t.c, t.d, t.e, t.f};
        return Bytes(values, sizeof(values));
    }
    Hasher& Add(const Color& c) {
        const float values[] = {c.r, c.g, c.b, c.a};
        return Bytes(values, sizeof(values));
    }
    uint64_t Value() const { return h; }

private:
    // Multiplying carries differences only towards the high bits; the shift brings them back down,
    // so that the next word meets a fully mixed value.
    void Mix(uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }

    uint64_t h;
};

// Cairo's default miter limit lets a stroke's corner reach this many line widths from the path.
constexpr double kMiterReach = 5.0;
// Coordinates beyond this are off any screen; it keeps the pixel arithmetic in range.
constexpr double kFar = 1e7;

// Clamped before the cast, because converting a double outside int's range is undefined. Infinity
// is clamped too, but NaN would pass through, so callers test for finite values first. The
// difference of two results is at most 2e7 and fits an int.
int Pixel(double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); }

// Compares with exact zero. Rotate by a float quarter turn leaves a cosine of about -4e-8, so such
// a transform does not count as aligned and the draw merely goes without a cover.
bool AxisAligned(const Affine& t) { return (t.b == 0 && t.c == 0) || (t.a == 0 && t.d == 0); }

} // namespace

void RecordingCanvas::Begin(Canvas& target_, DisplayList& list_, const DisplayList* last_) {
    target = &target_;
    list = &list_;
    last = last_;
    // What was recorded in the previous frame becomes the lookup table for this one. Its ranges
    // are indices into the previous list, so without last they mean nothing and are dropped.
    lastCached.swap(cached);
    cached.clear();
    if (!last) {
        lastCached.clear();
    }
    // The list must have its new size before Frame() is read below, as that rectangle becomes the
    // outermost clip box to which later bounds are cut.
    list->Reset(target->Width(), target->Height());
    state = State{};
    state.clipBox = list->Frame();
    saved.clear();
    BeginPath();
    // The sweep runs every 120 frames rather than on each one. A width last measured in frame 100
    // is 20 frames old at the sweep in frame 120 and stays; at frame 240 it is 140 old and goes.
    if (++frames % KeepWidthFrames == 0) {
        std::erase_if(widths, [this](const auto& entry) { return frames - entry.second.measuredAt > KeepWidthFrames; });
    }
}

void RecordingCanvas::BeginGroup(const void* key) { list->BeginGroup(key); }

// An unmatched Restore is ignored. The path, its hash and its box lie outside State and so survive
// Save and Restore, while clip, paint, font and transform go back.
void RecordingCanvas::Restore() {
    if (!saved.empty()) {
        state = saved.back();
        saved.pop_back();
    }
}

// Rounds to float only on the way into the list; composing continues on the doubles in state.m, so
// rounding does not build up over a chain of transforms.
Affine RecordingCanvas::Current() const {
    const Matrix2D& m = state.m;
    return {static_cast<float>(m.a), static_cast<float>(m.b), static_cast<float>(m.c),
            static_cast<float>(m.d), static_cast<float>(m.e), static_cast<float>(m.f)};
}

// A matrix that cannot be inverted only sets the flag and leaves m at its last usable value.
// Scale(0, 1) has determinant 0, for example: drawing stops until SetTransform gives a usable
// matrix or Restore brings one back.
void RecordingCanvas::ApplyMatrix(const Matrix2D& m) {
    const double det = m.a * m.d - m.b * m.c;
    state.singular = !(Finite(m.a, m.b, m.c, m.d, m.e, m.f, det) && det != 0.0);
    if (!state.singular) {
        state.m = m;
    }
}

void RecordingCanvas::Rotate(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Transform(c, s, -s, c, 0, 0);
}

void RecordingCanvas::Transform(float fa, float fb, float fc, float fd, float fe, float ff) {
    // While singular, m is not the matrix the caller believes to be current. Composing onto it
    // would let Scale(2, 2) after Scale(0, 1) turn drawing on again.
    if (!Finite(fa, fb, fc, fd, fe, ff) || state.singular) {
        return;
    }
    const auto a = static_cast<double>(fa), b = static_cast<double>(fb), c = static_cast<double>(fc);
    const auto d = static_cast<double>(fd), e = static_cast<double>(fe), f = static_cast<double>(ff);
    const Matrix2D& m = state.m;
    // The new transform acts on points before the current one. Translate(10, 0) followed by
    // Scale(2, 2) takes (1, 1) to (12, 2).
    ApplyMatrix({m.a * a + m.c * b, m.b * a + m.d * b, m.a * c + m.c * d, m.b * c + m.d * d, m.a * e + m.c * f + m.e,
                 m.b * e + m.d * f + m.f});
}

void RecordingCanvas::SetTransform(float a, float b, float c, float d, float e, float f) {
    if (Finite(a, b, c, d, e, f)) {
        ApplyMatrix({static_cast<double>(a), static_cast<double>(b), static_cast<double>(c), static_cast<double>(d),
                     static_cast<double>(e), static_cast<double>(f)});
    }
}

void RecordingCanvas::SetGlobalAlpha(float alpha) {
    if (Finite(alpha)) {
        state.alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

void RecordingCanvas::BeginPath() {
    path.clear();
    pathHash = Hasher().Value();
    pathBox = {};
}

void RecordingCanvas::Box::Add(const Matrix2D& m, float fx, float fy) {
    const auto x = static_cast<double>(fx), y = static_cast<double>(fy);
    const double dx = m.a * x + m.c * y + m.e, dy = m.b * x + m.d * y + m.f;
    // Without the flag the zeros of a fresh box would count as a point, and every box would
    // stretch to the canvas origin.
    if (empty) {
        *this = {dx, dy, dx, dy, false};
        return;
    }
    x0 = std::min(x0, dx);
    y0 = std::min(y0, dy);
    x1 = std::max(x1, dx);
    y1 = std::max(y1, dy);
}

// The step keeps the transform in force now, so later transform changes do not move it. The points
// need not lie on the shape but must enclose it, as bounds are taken from them, and they must come
// in pairs.
void RecordingCanvas::AddCommand(PathCommand::Verb verb, std::initializer_list<float> values,
                                 std::initializer_list<float> points) {
    PathCommand command{verb, {}, Current()};
    // Copied without a length check: v must hold the longest list passed, which is the six values
    // of a Bezier.
    std::copy(values.begin(), values.end(), command.v);
    // The transform is hashed where it changes along the path; a flag beside the verb says so.
    const bool turned = path.empty() || !(path.back().transform == command.transform);
    // Must follow the comparison above, since path.back() would otherwise be this very command and
    // never differ.
    path.push_back(command);
    Hasher h(pathHash);
    h.Add(static_cast<uint32_t>(verb) | (turned ? 0x100u : 0u));
    if (turned) {
        h.Add(command.transform);
    }
    h.Bytes(values.begin(), values.size() * sizeof(float));
    pathHash = h.Value();
    for (auto p = points.begin(); p != points.end(); p += 2) {
        pathBox.Add(state.m, p[0], p[1]);
    }
}

// A step with a non-finite coordinate is left out by itself; the rest of the path stays usable.
void RecordingCanvas::MoveTo(float x, float y) {
    if (CanDraw() && Finite(x, y)) {
        AddCommand(PathCommand::Verb::MoveTo, {x, y}, {x, y});
    }
}

void RecordingCanvas::LineTo(float x, float y) {
    if (CanDraw() && Finite(x, y)) {
        AddCommand(PathCommand::Verb::LineTo, {x, y}, {x, y});
    }
}

void RecordingCanvas::BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    // The curve stays within the hull of its control points.
    if (CanDraw() && Finite(c1x, c1y, c2x, c2y, x, y)) {
        AddCommand(PathCommand::Verb::Bezier, {c1x, c1y, c2x, c2y, x, y}, {c1x, c1y, c2x, c2y, x, y});
    }
}

void RecordingCanvas::QuadraticCurveTo(float cx, float cy, float x, float y) {
    if (CanDraw() && Finite(cx, cy, x, y)) {
        AddCommand(PathCommand::Verb::Quadratic, {cx, cy, x, y}, {cx, cy, x, y});
    }
}

void RecordingCanvas::Arc(float x, float y, float radius, float startAngle, float endAngle, bool counterClockwise) {
    if (!CanDraw() || !Finite(x, y, radius, startAngle, endAngle) || radius < 0) {
        return;
    }
    // The box is that of the full circle whatever the angles are. It may be too large for a short
    // arc, which is harmless for bounds.
    const auto verb = counterClockwise ? PathCommand::Verb::ArcCounterClockwise : PathCommand::Verb::Arc;
    AddCommand(verb, {x, y, radius, startAngle, endAngle},
               {x - radius, y - radius, x + radius, y - radius, x - radius, y + radius, x + radius, y + radius});
}

void RecordingCanvas::Ellipse(float x, float y, float rx, float ry) {
    if (CanDraw() && Finite(x, y, rx, ry) && rx > 0 && ry > 0) {
        AddCommand(PathCommand::Verb::Ellipse, {x, y, rx, ry},
                   {x - rx, y - ry, x + rx, y - ry, x - rx, y + ry, x + rx, y + ry});
    }
}

// Width and height may be negative: the box takes the minimum and maximum of the corners, so their
// order does not matter.
void RecordingCanvas::Rect(float x, float y, float w, float h) {
    if (CanDraw() && Finite(x, y, w, h)) {
        AddCommand(PathCommand::Verb::Rect, {x, y, w, h}, {x, y, x + w, y, x, y + h, x + w, y + h});
    }
}

void RecordingCanvas::RoundRect(float x, float y, float w, float h, float radius) {
    if (CanDraw() && Finite(x, y, w, h, radius)) {
        AddCommand(PathCommand::Verb::RoundRect, {x, y, w, h, radius}, {x, y, x + w, y, x, y + h, x + w, y + h});
    }
}

// Adds no points. A path holding nothing but a close keeps an empty box, and filling it records no
// operation.
void RecordingCanvas::ClosePath() { AddCommand(PathCommand::Verb::Close, {}, {}); }

RecordingCanvas::PaintState RecordingCanvas::SolidPaint(const Color& color) const {
    return {{false, color, 0}, Hasher().Add(false).Add(color).Value()};
}

// The hash comes from the gradient's contents, not from its index in the list, so the same
// gradient hashes alike in frames where it lands at another index. The leading true keeps it apart
// from a solid paint.
RecordingCanvas::PaintState RecordingCanvas::GradientPaint(const Gradient& g) {
    Hasher h;
    h.Add(true).Add(g.kind).Add(g.x0).Add(g.y0).Add(g.r0).Add(g.x1).Add(g.y1).Add(g.r1);
    for (const GradientStop& stop : g.stops) {
        h.Add(stop.offset).Add(stop.color);
    }
    return {{true, {}, list->AddGradient(g)}, h.Value()};
}

void RecordingCanvas::SetFillColor(const Color& color) { state.fill = SolidPaint(color); }
void RecordingCanvas::SetFillGradient(const Gradient& gradient) { state.fill = GradientPaint(gradient); }
void RecordingCanvas::SetStrokeColor(const Color& color) { state.stroke = SolidPaint(color); }
void RecordingCanvas::SetStrokeGradient(const Gradient& gradient) { state.stroke = GradientPaint(gradient); }

void RecordingCanvas::SetLineWidth(float width) {
    if (Finite(width) && width > 0) {
        state.lineWidth = width;
    }
}

// Errs on the large side, because bounds must hold every pixel the draw may change. A box that is
// not finite therefore yields the whole clip box.
PixelRect RecordingCanvas::Pixels(const Box& box, double pad) const {
    if (box.empty || !Finite(box.x0, box.y0, box.x1, box.y1, pad)) {
        return box.empty ? PixelRect{} : state.clipBox;
    }
    // Antialiasing reaches into the pixel beyond an edge.
    const int l = Pixel(std::floor(box.x0 - pad) - 1), t = Pixel(std::floor(box.y0 - pad) - 1);
    // With no pad, x from 10.2 to 20.5 gives l = 9 and r = 22, that is pixels 9 to 21.
    const int r = Pixel(std::ceil(box.x1 + pad) + 1), b = Pixel(std::ceil(box.y1 + pad) + 1);
    return PixelRect{l, t, r - l, b - t}.Intersection(state.clipBox);
}

// Errs on the small side, the opposite of Pixels: x from 10.2 to 20.5 gives only pixels 11 to 19.
// A box from 10.2 to 10.8 gives a width of -1, which PixelRect treats as empty. The result is not
// cut to the clip, so callers use it only while no clip is set.
PixelRect RecordingCanvas::Inside(const Box& box, double inset) {
    if (box.empty || !Finite(box.x0, box.y0, box.x1, box.y1, inset)) {
        return {};
    }
    const int l = Pixel(std::ceil(box.x0 + inset)), t = Pixel(std::ceil(box.y0 + inset));
    return PixelRect{l, t, Pixel(std::floor(box.x1 - inset)) - l, Pixel(std::floor(box.y1 - inset)) - t};
}

RecordingCanvas::Box RecordingCanvas::DeviceBox(float x0, float y0, float x1, float y1) const {
    Box box;
    // All four corners are needed: turned by 45 degrees, (0, 0) and (1, 1) of a unit square land
    // on the same x and would span no width.
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
        box.Add(state.m, x, y);
    }
    return box;
}

// A state field that affects drawing must be added here too, or DrawCached would copy operations
// recorded under another value of it. The clip enters by hash, since its node index can differ
// between frames.
uint64_t RecordingCanvas::StateHash() const {
    const State& s = state;
    return Hasher()
        .Add(Current())
        .Add(s.singular)
        .Add(s.alpha)
        .Add(s.fill.hash)
        .Add(s.stroke.hash)
        .Add(s.lineWidth)
        .Add(s.fontSize)
        .Add(s.weight)
        .Add(s.align)
        .Add(s.baseline)
        .Add(s.clipHash)
        .Add(pathHash)
        .Value();
}

// When the operations are copied, draw is not called, so whatever it depends on besides the
// starting state must be reflected in version. DrawCached calls nested in it are then not reached
// either and leave no entry for the next frame.
void RecordingCanvas::DrawCached(const void* key, long version, const std::function<void(Canvas&)>& draw) {
    const uint64_t start = StateHash();
    const auto begin = static_cast<uint32_t>(list->Ops().size());
    const auto it = lastCached.find(key);
    if (last && it != lastCached.end() && it->second.version == version && it->second.state == start) {
        list->CopyOps(*last, it->second.begin, it->second.end);
    } else {
        // Keeps state changes made by draw from leaking out, so that recording and copying leave
        // the same state behind.
        Save();
        draw(*this);
        Restore();
    }
    // The path is not covered by Restore. Clearing it in both cases keeps later drawing from
    // depending on which branch ran.
    BeginPath();
    // Written after copying as well, with the range in the new list, so the next frame can copy
    // again. A key used twice in a frame keeps only the later range.
    cached[key] = {version, start, begin, static_cast<uint32_t>(list->Ops().size())};
}

// Expects kind and bounds to be set and hash to cover the geometry and paint. Adding the kind
// separates operations that share the rest.
bool RecordingCanvas::Finish(DrawOp& op, uint64_t hash) {
    if (op.bounds.Empty()) {
        return false;
    }
    op.transform = Current();
    op.alpha = state.alpha;
    op.clip = state.clip;
    op.hash = Hasher(hash).Add(op.kind).Add(op.transform).Add(op.alpha).Add(state.clipHash).Value();
    list->AddOp(op);
    return true;
}

// The path stays current afterwards, so a Fill can be followed by a Stroke of the same outline.
DrawOp RecordingCanvas::PathOp(DrawOp::Kind kind, const RecordedPaint& paint) {
    DrawOp op;
    op.kind = kind;
    op.paint = paint;
    op.pathBegin = list->AddPath(path);
    op.pathCount = static_cast<uint32_t>(path.size());
    return op;
}

void RecordingCanvas::Fill() {
    if (!CanDraw() || path.empty()) {
        return;
    }
    DrawOp op = PathOp(DrawOp::Kind::Fill, state.fill.paint);
    op.bounds = Pixels(pathBox, 0);
    // An opaque colour under a global alpha of 0.9 gives 0.9 and so no cover. A clip rules it out
    // as well, because clipBox merely encloses the clip's shape and does not say which pixels are
    // inside.
    const bool opaque = !op.paint.isGradient && op.paint.color.a * state.alpha >= 1.0f;
    if (opaque && state.clip < 0 && path.size() == 1 && path[0].verb == PathCommand::Verb::Rect &&
        AxisAligned(Current())) {
        op.cover = Inside(pathBox, 0);
    }
    Finish(op, Hasher(pathHash).Add(state.fill.hash).Value());
}

void RecordingCanvas::Stroke() {
    if (!CanDraw() || path.empty()) {
        return;
    }
    DrawOp op = PathOp(DrawOp::Kind::Stroke, state.stroke.paint);
    op.lineWidth = state.lineWidth;
    const Matrix2D& m = state.m;
    const double stretch = std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d); // at least the largest one
    // With a line width of 3 under a uniform scale of 2, stretch is the square root of 8, about
    // 2.83, and the pad is 5 * 3 * 2.83, about 42 pixels.
    op.bounds = Pixels(pathBox, kMiterReach * static_cast<double>(state.lineWidth) * stretch);
    Finish(op, Hasher(pathHash).Add(state.stroke.hash).Add(op.lineWidth).Value());
}

void RecordingCanvas::Clip() {
    if (!CanDraw()) {
        return;
    }
    ClipNode node;
    node.parent = state.clip;
    node.pathBegin = list->AddPath(path);
    node.pathCount = static_cast<uint32_t>(path.size());
    // Pixels cuts to the clip box still in force, so the new box is the overlap of both, and
    // nested clips only shrink it. An empty path gives an empty box, after which fills, strokes,
    // images and text record nothing until Restore.
    node.box = Pixels(pathBox, 0);
    state.clip = list->AddClip(node);
    state.clipBox = node.box;
    // Continues from the enclosing clip's hash, so the same path inside a different outer clip
    // hashes differently.
    state.clipHash = Hasher(state.clipHash).Add(pathHash).Value();
}

void RecordingCanvas::ClearRect(const PixelRect& area, const Color& color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.paint = SolidPaint(color).paint;
    // Cut to the frame, not to the clip box. This also happens before hashing, so two areas with
    // the same visible part give equal operations.
    op.bounds = area.Intersection(list->Frame());
    op.cover = color.a >= 1.0f ? op.bounds : PixelRect{};
    if (op.bounds.Empty()) {
        return;
    }
    // Transform, alpha and clip do not apply.
    op.hash = Hasher().Add(op.kind).Add(color).Add(op.bounds).Value();
    list->AddOp(op);
}

void RecordingCanvas::DrawImage(const Image& image, float x, float y, float w, float h) {
    DrawImageRegion(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()), x, y, w, h);
}

void RecordingCanvas::DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y,
                                      float w, float h) {
    if (!CanDraw() || !Finite(sx, sy, sw, sh, x, y, w, h) || sw <= 0 || sh <= 0 || w == 0 || h == 0 ||
        state.alpha <= 0) {
        return;
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Image;
    // Only the address is kept, so the image must outlive the use of the list.
    op.image = &image;
    const float source[4] = {sx, sy, sw, sh}, dest[4] = {x, y, w, h};
    std::copy(source, source + 4, op.source);
    std::copy(dest, dest + 4, op.dest);
    const Box box = DeviceBox(x, y, x + w, y + h);
    // Bilinear sampling blurs an edge over half an image pixel, however large it is shown.
    const Matrix2D& m = state.m;
    // Drawing 100 image pixels 300 wide without scaling makes a texel 3 device pixels, so blur is
    // 1.5: bounds grow by that much and cover shrinks by it. The absolute values allow for
    // negative w or h, which are accepted.
    const double texel = std::max(std::hypot(m.a, m.b) * static_cast<double>(std::abs(w / sw)),
                                  std::hypot(m.c, m.d) * static_cast<double>(std::abs(h / sh)));
    const double blur = 0.5 * texel;
    op.bounds = Pixels(box, blur);
    // Where the region reaches past the image's edge there are no image pixels to vouch for
    // opacity, so no cover is given.
    const bool inside = sx >= 0 && sy >= 0 && sx + sw <= static_cast<float>(image.Width()) &&
                        sy + sh <= static_cast<float>(image.Height());
    if (state.alpha >= 1.0f && state.clip < 0 && inside && AxisAligned(Current()) && image.Opaque()) {
        op.cover = Inside(box, blur);
    }
    Hasher hash;
    hash.Add(image.Id());
    for (float v : source) {
        hash.Add(v);
    }
    for (float v : dest) {
        hash.Add(v);
    }
    Finish(op, hash.Value());
}

void RecordingCanvas::SetFont(float sizePixels, FontWeight weight) {
    if (Finite(sizePixels) && sizePixels > 0) {
        state.fontSize = sizePixels;
        state.weight = weight;
    }
}

float RecordingCanvas::MeasureText(std::string_view utf8) {
    std::string key(utf8);
    // The text is followed by a tail of fixed length (zero byte, size, weight), so different texts
    // or fonts cannot share a key, even if the text contains zero bytes. The transform is not in
    // the key: a width is reused under other transforms.
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&state.fontSize), sizeof state.fontSize);
    key.push_back(static_cast<char>(state.weight));
    if (const auto it = widths.find(key); it != widths.end()) {
        // Renews the entry, so that texts still in use survive the sweep in Begin.
        it->second.measuredAt = frames;
        return it->second.width;
    }
    // The target is borrowed for measuring only; Save and Restore give it back its own transform
    // and font.
    target->Save();
    target->SetTransform(static_cast<float>(state.m.a), static_cast<float>(state.m.b), static_cast<float>(state.m.c),
                         static_cast<float>(state.m.d), static_cast<float>(state.m.e), static_cast<float>(state.m.f));
    target->SetFont(state.fontSize, state.weight);
    const float width = target->MeasureText(utf8);
    target->Restore();
    widths.emplace(std::move(key), MeasuredWidth{width, frames});
    return width;
}

void RecordingCanvas::FillText(std::string_view utf8, float x, float y) {
    if (!CanDraw() || !Finite(x, y) || utf8.empty()) {
        return;
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.paint = state.fill.paint;
    op.fontSize = state.fontSize;
    op.weight = state.weight;
    op.align = state.align;
    op.baseline = state.baseline;
    op.textBegin = list->AddText(utf8);
    op.textLength = static_cast<uint32_t>(utf8.size());
    op.dest[0] = x;
    op.dest[1] = y;
    const float advance = MeasureText(utf8);
    const float left = state.align == TextAlign::Left     ? x
                       : state.align == TextAlign::Center ? x - advance / 2
                                                          : x - advance;
    // Glyphs may reach past their advance by part of the size, accents above the ascent and
    // tails below the descent.
    const float size = state.fontSize;
    // Shares of the font size above and below y, which depend on where y sits in the line: with
    // Top the text hangs below it, with Bottom it stands above.
    const float above = state.baseline == TextBaseline::Top      ? 0.3f
                        : state.baseline == TextBaseline::Middle ? 0.8f
                        : state.baseline == TextBaseline::Bottom ? 1.5f
                                                                 : 1.3f;
    const float below = state.baseline == TextBaseline::Top      ? 1.5f
                        : state.baseline == TextBaseline::Middle ? 0.9f
                        : state.baseline == TextBaseline::Bottom ? 0.3f
                                                                 : 0.5f;
    // Size 20, an advance of 60, centred at x = 100 on an alphabetic baseline at y = 50: left is
    // 70, and the box runs from 64 to 136 across and from 24 to 60 down.
    const Box box = DeviceBox(left - 0.3f * size, y - above * size, left + advance + 0.3f * size, y + below * size);
    op.bounds = Pixels(box, 0);
    Hasher h(state.fill.hash);
    // Hashes the text itself rather than textBegin, which shifts when other text is recorded
    // before it.
    h.Add(op.fontSize).Add(op.weight).Add(op.align).Add(op.baseline).Add(x).Add(y).Bytes(utf8.data(), utf8.size());
    Finish(op, h.Value());
}

} // namespace Platform
