/*
 * Forwards canvas drawing to the page's SpiritWeb.canvas, naming the target by an integer handle:
 * 0 is the page's own canvas, others come from js_canvas_create. Path, transform and paint
 * operations share one numbered call with six float slots, unused ones zero; integers, arrays,
 * text and second canvases go through calls of their own. This side keeps the size and the global
 * alpha with its save stack. An image is a canvas too: it is created, drawn or tinted, then handed
 * to a WebImage whose handle later draws name as their source.
 */
#include "platform/backends/web/WebCanvas.h"

#include "platform/core/Log.h"

#include <emscripten.h>

#include <cmath>

namespace Platform {

namespace {

// clang-format off
EM_JS(int, js_canvas_create, (int w, int h, int opaque), { return SpiritWeb.canvas.create(w, h, opaque); });
EM_JS(void, js_canvas_free, (int c), { SpiritWeb.canvas.free(c); });
EM_JS(void, js_canvas_resize, (int c, int w, int h), { SpiritWeb.canvas.resize(c, w, h); });
EM_JS(void, js_canvas_call, (int c, int op, float a, float b, float d, float e, float f, float g),
      { SpiritWeb.canvas.call(c, op, a, b, d, e, f, g); });
EM_JS(void, js_canvas_clear_rect, (int c, int x, int y, int w, int h, float r, float g, float b, float a),
      { SpiritWeb.canvas.clearRect(c, x, y, w, h, r, g, b, a); });
EM_JS(void, js_canvas_style, (int c, int fill, float r, float g, float b, float a),
      { SpiritWeb.canvas.style(c, fill, r, g, b, a); });
// data arrives as a byte address, while HEAPF32 counts in floats, hence the shift by 2: address
// 4096 is index 1024. The subarray is a view into the program's memory, not a copy, so the page
// may use it only during the call.
EM_JS(void, js_canvas_gradient, (int c, int fill, const float* data, int count),
      { SpiritWeb.canvas.gradient(c, fill, HEAPF32.subarray(data >> 2, (data >> 2) + count)); });
EM_JS(void, js_canvas_image, (int c, int image, float sx, float sy, float sw, float sh, float x, float y, float w,
                              float h), { SpiritWeb.canvas.image(c, image, sx, sy, sw, sh, x, y, w, h); });
EM_JS(void, js_canvas_font, (int c, float size, int weight, int align, int baseline),
      { SpiritWeb.canvas.font(c, size, weight, align, baseline); });
// The length bounds the read because the text comes from a string_view, which need not end in a
// null byte.
EM_JS(float, js_canvas_text, (int c, const char* text, int length, float x, float y, int draw),
      { return SpiritWeb.canvas.text(c, UTF8ToString(text, length), x, y, draw); });
EM_JS(void, js_canvas_tint, (int c, int image, float r, float g, float b), { SpiritWeb.canvas.tint(c, image, r, g, b); });
// clang-format on

// The operations of js_canvas_call, as the page's SpiritWeb.canvas numbers them.
enum Op {
    // The values follow from position, kSave being 0 and kClearRect 23, so an entry added or moved
    // in the middle renumbers all that follow and the page's numbering must change with it.
    kSave,
    kRestore,
    kTranslate,
    kRotate,
    kScale,
    kTransform,
    kSetTransform,
    kAlpha,
    kBeginPath,
    kMoveTo,
    kLineTo,
    kBezier,
    kQuadratic,
    kArc,
    kEllipse,
    kRect,
    kRoundRect,
    kClosePath,
    kLineWidth,
    kFill,
    kStroke,
    kClip,
    kClear,
    kClearRect,
};

// Null, with a warning logged, when the image comes from another backend and so has no handle the
// page could look up; callers must test for it.
const WebImage* AsWeb(const Image& image) {
    const auto* web = dynamic_cast<const WebImage*>(&image);
    if (!web) {
        Log::Warning("An image made by another canvas backend cannot be drawn on the page");
    }
    return web;
}

} // namespace

std::unique_ptr<WebCanvas> WebCanvas::ForPage(int width, int height) {
    auto canvas = std::unique_ptr<WebCanvas>(new WebCanvas(0, width, height));
    // The constructor only records the numbers; this call is what gives the page's canvas that
    // size.
    canvas->Resize(width, height);
    return canvas;
}

WebCanvas::WebCanvas(int handle_, int width_, int height_) : handle(handle_), width(width_), height(height_) {}

WebCanvas::~WebCanvas() {
    // Handle 0 belongs to the page and outlives this object; only canvases made by
    // js_canvas_create are given back.
    if (handle != 0) {
        js_canvas_free(handle);
    }
}

void WebCanvas::Resize(int w, int h) {
    width = w;
    height = h;
    js_canvas_resize(handle, w, h);
}

void WebCanvas::Save() {
    // One entry per save, so the stack is as deep as the saves open on the page, which Restore
    // relies on.
    savedAlpha.push_back(alpha);
    js_canvas_call(handle, kSave, 0, 0, 0, 0, 0, 0);
}

void WebCanvas::Restore() {
    // A Restore without a Save changes nothing here or on the page, so the two sides stay in step.
    // With alpha 0.5, Save, SetGlobalAlpha(0.2) and Restore bring back 0.5 on both.
    if (savedAlpha.empty()) {
        return;
    }
    alpha = savedAlpha.back();
    savedAlpha.pop_back();
    js_canvas_call(handle, kRestore, 0, 0, 0, 0, 0, 0);
}

void WebCanvas::Translate(float x, float y) { js_canvas_call(handle, kTranslate, x, y, 0, 0, 0, 0); }
void WebCanvas::Rotate(float radians) { js_canvas_call(handle, kRotate, radians, 0, 0, 0, 0, 0); }
void WebCanvas::Scale(float sx, float sy) { js_canvas_call(handle, kScale, sx, sy, 0, 0, 0, 0); }

void WebCanvas::Transform(float a, float b, float c, float d, float e, float f) {
    js_canvas_call(handle, kTransform, a, b, c, d, e, f);
}

void WebCanvas::SetTransform(float a, float b, float c, float d, float e, float f) {
    js_canvas_call(handle, kSetTransform, a, b, c, d, e, f);
}

void WebCanvas::SetGlobalAlpha(float value) {
    // Tested before clamping, since fmax(NaN, 0) gives 0 and would make all later drawing
    // invisible; the previous alpha stays instead. Finite values are clamped: 1.5 becomes 1 and
    // -0.2 becomes 0.
    if (!std::isfinite(value)) {
        return;
    }
    alpha = std::fmin(std::fmax(value, 0.0f), 1.0f);
    js_canvas_call(handle, kAlpha, alpha, 0, 0, 0, 0, 0);
}

void WebCanvas::BeginPath() { js_canvas_call(handle, kBeginPath, 0, 0, 0, 0, 0, 0); }
void WebCanvas::MoveTo(float x, float y) { js_canvas_call(handle, kMoveTo, x, y, 0, 0, 0, 0); }
void WebCanvas::LineTo(float x, float y) { js_canvas_call(handle, kLineTo, x, y, 0, 0, 0, 0); }

void WebCanvas::BezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    js_canvas_call(handle, kBezier, c1x, c1y, c2x, c2y, x, y);
}

void WebCanvas::QuadraticCurveTo(float cx, float cy, float x, float y) {
    js_canvas_call(handle, kQuadratic, cx, cy, x, y, 0, 0);
}

void WebCanvas::Arc(float x, float y, float radius, float startAngle, float endAngle, bool counterClockwise) {
    // The slots are all floats, so the direction travels as 1 or 0 in the last one.
    js_canvas_call(handle, kArc, x, y, radius, startAngle, endAngle, counterClockwise ? 1.0f : 0.0f);
}

void WebCanvas::Ellipse(float x, float y, float radiusX, float radiusY) {
    js_canvas_call(handle, kEllipse, x, y, radiusX, radiusY, 0, 0);
}

void WebCanvas::Rect(float x, float y, float w, float h) { js_canvas_call(handle, kRect, x, y, w, h, 0, 0); }

void WebCanvas::RoundRect(float x, float y, float w, float h, float radius) {
    js_canvas_call(handle, kRoundRect, x, y, w, h, radius, 0);
}

void WebCanvas::ClosePath() { js_canvas_call(handle, kClosePath, 0, 0, 0, 0, 0, 0); }

void WebCanvas::SetStyle(bool fill, const Color& color) {
    js_canvas_style(handle, fill ? 1 : 0, color.r, color.g, color.b, color.a);
}

void WebCanvas::SetGradient(bool fill, const Gradient& gradient) {
    // A flat array in fixed order: seven numbers for kind and geometry, then five for each stop.
    // Two stops make 17 numbers, and the length passed along is the only sign of how many stops
    // there are.
    std::vector<float> data{gradient.kind == Gradient::Kind::Radial ? 1.0f : 0.0f,
                            gradient.x0,
                            gradient.y0,
                            gradient.r0,
                            gradient.x1,
                            gradient.y1,
                            gradient.r1};
    for (const GradientStop& stop : gradient.stops) {
        data.insert(data.end(), {stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a});
    }
    js_canvas_gradient(handle, fill ? 1 : 0, data.data(), static_cast<int>(data.size()));
}

void WebCanvas::SetFillColor(const Color& color) { SetStyle(true, color); }
void WebCanvas::SetFillGradient(const Gradient& gradient) { SetGradient(true, gradient); }
void WebCanvas::SetStrokeColor(const Color& color) { SetStyle(false, color); }
void WebCanvas::SetStrokeGradient(const Gradient& gradient) { SetGradient(false, gradient); }
void WebCanvas::SetLineWidth(float w) { js_canvas_call(handle, kLineWidth, w, 0, 0, 0, 0, 0); }
void WebCanvas::Fill() { js_canvas_call(handle, kFill, 0, 0, 0, 0, 0, 0); }
void WebCanvas::Stroke() { js_canvas_call(handle, kStroke, 0, 0, 0, 0, 0, 0); }
void WebCanvas::Clip() { js_canvas_call(handle, kClip, 0, 0, 0, 0, 0, 0); }

void WebCanvas::Clear(const Color& color) { js_canvas_call(handle, kClear, color.r, color.g, color.b, color.a, 0, 0); }

void WebCanvas::ClearRect(const PixelRect& area, const Color& color) {
    // An empty area never reaches the page. Its eight values would not fit the six slots of
    // js_canvas_call, hence a call of its own.
    if (!area.Empty()) {
        js_canvas_clear_rect(handle, area.x, area.y, area.width, area.height, color.r, color.g, color.b, color.a);
    }
}

void WebCanvas::DrawImage(const Image& image, float x, float y, float w, float h) {
    // The source region is the whole image in its own pixels, which the target size w by h then
    // scales.
    DrawImageRegion(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()), x, y, w, h);
}

void WebCanvas::DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                                float h) {
    if (const WebImage* web = AsWeb(image)) {
        js_canvas_image(handle, web->Handle(), sx, sy, sw, sh, x, y, w, h);
    }
}

void WebCanvas::SetFont(float sizePixels, FontWeight weight) {
    // Size, weight, alignment and baseline share one page call. Each setter fills in its own part
    // and passes -1, or 0 for the size, in place of those it does not set.
    js_canvas_font(handle, sizePixels, static_cast<int>(weight), -1, -1);
}

void WebCanvas::SetTextAlign(TextAlign align) { js_canvas_font(handle, 0, -1, static_cast<int>(align), -1); }

void WebCanvas::SetTextBaseline(TextBaseline baseline) {
    js_canvas_font(handle, 0, -1, -1, static_cast<int>(baseline));
}

void WebCanvas::FillText(std::string_view utf8, float x, float y) {
    // The length is in bytes, not characters: "é" counts as 2.
    js_canvas_text(handle, utf8.data(), static_cast<int>(utf8.size()), x, y, 1);
}

float WebCanvas::MeasureText(std::string_view utf8) {
    // The same call as FillText with draw at 0, so the width depends on the font set on this
    // canvas beforehand.
    return js_canvas_text(handle, utf8.data(), static_cast<int>(utf8.size()), 0, 0, 0);
}

std::unique_ptr<Image> WebCanvas::CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                              ImageOpacity opacity) {
    const int created = js_canvas_create(w, h, opacity == ImageOpacity::Opaque ? 1 : 0);
    auto pixels = std::unique_ptr<WebCanvas>(new WebCanvas(created, w, h));
    // Runs before CreateImage returns, so the callback may safely refer to the caller's locals.
    // The canvas it drew on then becomes the image's pixels, without a copy here.
    draw(*pixels);
    return std::make_unique<WebImage>(std::move(pixels), opacity);
}

// Null when the image comes from another backend. The result has the source's size but counts as
// transparent even when the source is opaque, and the tint's alpha is not passed on.
std::unique_ptr<Image> WebCanvas::CreateTintedImage(const Image& image, const Color& tint) {
    const WebImage* source = AsWeb(image);
    if (!source) {
        return nullptr;
    }
    auto pixels = std::unique_ptr<WebCanvas>(
        new WebCanvas(js_canvas_create(source->Width(), source->Height(), 0), source->Width(), source->Height()));
    js_canvas_tint(pixels->Handle(), source->Handle(), tint.r, tint.g, tint.b);
    return std::make_unique<WebImage>(std::move(pixels), ImageOpacity::Transparent);
}

} // namespace Platform
