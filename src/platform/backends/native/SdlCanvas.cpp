/*
 * Composes a frame from two sources in painting order: shapes and text that Cairo draws into a
 * CPU-side overlay, and images that go straight to the SDL renderer. After each overlay drawing,
 * CollectOverlay records the touched rectangle in pending; FlushOverlay later uploads and blends
 * those rectangles, then empties them. Images and ClearRect force that flush only where they
 * overlap pending, so separate areas gather into fewer uploads. The overlay also holds the
 * transform, alpha, path and clip, so both routes obey one state. A frame runs BeginFrame, the
 * drawing calls, Finish, then Show.
 */
#include "platform/backends/native/SdlCanvas.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Platform {

namespace {

template <typename... T>
bool Finite(T... values) {
    // One NaN or infinity among the arguments makes the whole answer false.
    return (std::isfinite(values) && ...);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result;
    SDL_UnionRect(&a, &b, &result);
    return result;
}

// Whether SDL can blend premultiplied pixels on this renderer: its software renderer cannot.
bool HasPremultipliedBlend(SDL_Renderer* renderer) {
    // The answer comes from setting the mode on a real texture, so a 1×1 probe is made for it. If
    // the probe cannot be created, the mode counts as unsupported and uploads take the
    // unpremultiplied route.
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const bool supported = probe && SDL_SetTextureBlendMode(probe, SdlImage::PremultipliedBlend()) == 0;
    if (probe) {
        SDL_DestroyTexture(probe);
    }
    return supported;
}

// Premultiplied, as Cairo would leave it.
void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    // Clamping comes before scaling, so an out-of-range colour cannot wrap round in a byte. Red
    // 1.0 at alpha 0.5 gives 127.5, which rounds to 128.
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
                           byte(color.a));
}

} // namespace

SdlCanvas::SdlCanvas(std::shared_ptr<SdlImage::Host> host_) : host(std::move(host_)) {}

std::unique_ptr<SdlCanvas> SdlCanvas::Create(SDL_Renderer* renderer, int width, int height) {
    // The images made by this canvas share this host, which is how DrawImageRegion recognises
    // textures it may draw with this renderer.
    auto host = std::make_shared<SdlImage::Host>(SdlImage::Host{renderer, HasPremultipliedBlend(renderer)});
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlCanvas> canvas(new SdlCanvas(std::move(host)));
    if (!canvas->Resize(width, height)) {
        return nullptr;
    }
    return canvas;
}

// Destroying a renderer frees its textures as well, so these calls need the renderer to be still
// alive.
SdlCanvas::~SdlCanvas() {
    if (overlayTexture) {
        SDL_DestroyTexture(overlayTexture);
    }
    if (frameTexture) {
        SDL_DestroyTexture(frameTexture);
    }
}

bool SdlCanvas::Resize(int width, int height) {
    // SDL refuses a texture without pixels, so a zero or negative size becomes 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (overlay && overlay->Width() == width && overlay->Height() == height) {
        return true;
    }
    if (overlayTexture) {
        SDL_DestroyTexture(overlayTexture);
    }
    overlayTexture =
        SDL_CreateTexture(host->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!overlayTexture) {
        Log::Error(std::string("No overlay texture for the frame: ") + SDL_GetError());
        return false;
    }
    // The mode has to match what FlushOverlay uploads: Cairo's premultiplied pixels as they are,
    // or the converted straight ones.
    SDL_SetTextureBlendMode(overlayTexture, host->premultiplied ? SdlImage::PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    if (frameTexture) {
        SDL_DestroyTexture(frameTexture);
        // Null here means that an unsupported target or a failed creation below leaves the canvas
        // without a kept frame, not with a dangling pointer.
        frameTexture = nullptr;
    }
    if (SDL_RenderTargetSupported(host->renderer)) {
        frameTexture =
            SDL_CreateTexture(host->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (frameTexture) {
        SDL_SetTextureBlendMode(frameTexture, SDL_BLENDMODE_NONE); // the frame is opaque
    } else {
        Log::Message("No render target for the frame: each frame draws it whole");
    }
    overlay = CairoCanvas::CreateOffscreen(width, height);
    // CollectOverlay depends on this tracking, so each new overlay needs it switched on. The old
    // overlay's drawing state goes with it, and so do the pending rectangles, which were measured
    // against the old size.
    overlay->TrackTouchedArea(true);
    pending.clear();
    return true;
}

void SdlCanvas::CollectOverlay() {
    const Platform::Rect touched = overlay->TakeTouchedArea();
    if (touched.width <= 0 || touched.height <= 0) {
        return;
    }
    SDL_Rect area{static_cast<int>(touched.x), static_cast<int>(touched.y), static_cast<int>(touched.width),
                  static_cast<int>(touched.height)};
    // Overlapping parts merge so that no pixel is blended twice.
    for (auto it = pending.begin(); it != pending.end();) {
        // A merged area may reach parts already passed over, so the search starts again after each
        // merge. With {0,0,10,10} and {5,20,10,10} pending, a new {12,5,10,20} misses the first
        // and meets the second; their union {5,5,17,25} now meets the first, and one part
        // {0,0,22,30} remains.
        if (SDL_HasIntersection(&*it, &area)) {
            area = Union(area, *it);
            pending.erase(it);
            it = pending.begin();
        } else {
            ++it;
        }
    }
    pending.push_back(area);
}

bool SdlCanvas::OverlapsPending(const SDL_Rect& area) const {
    // Parts that merely share an edge do not overlap: SDL wants at least one common pixel.
    return std::any_of(pending.begin(), pending.end(),
                       [&](const SDL_Rect& p) { return SDL_HasIntersection(&p, &area); });
}

void SdlCanvas::FlushOverlay() {
    if (pending.empty()) {
        return;
    }
    cairo_surface_t* surface = overlay->Surface();
    // Cairo may still hold back drawing, so it has to finish before the pixels are read directly.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Finds the first pixel of a part: rows lie stride bytes apart and a pixel takes four. With a
    // stride of 400, a part at x 10, y 2 starts 840 bytes in.
    const auto at = [&](const SDL_Rect& r) { return data + static_cast<ptrdiff_t>(r.y) * stride + r.x * 4; };
    // Every upload first, then every blit: updating a texture that queued blits still use
    // would make SDL run the queue.
    for (const SDL_Rect& r : pending) {
        if (host->premultiplied) {
            SDL_UpdateTexture(overlayTexture, &r, at(r), stride);
        } else {
            // Rows are packed here, so the pitch is r.w * 4 and not the surface's stride. The
            // buffer can serve the next part at once because SDL_UpdateTexture copies from it
            // before returning.
            straight.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4);
            SdlImage::Unpremultiply(at(r), stride, straight.data(), r.w * 4, r.w, r.h);
            SDL_UpdateTexture(overlayTexture, &r, straight.data(), r.w * 4);
        }
    }
    ApplyClip(nullptr); // Cairo clipped these already
    for (const SDL_Rect& r : pending) {
        SDL_RenderCopy(host->renderer, overlayTexture, &r, &r);
    }
    // Blended parts must become transparent again, or a later flush over the same place would
    // blend them twice.
    DiscardOverlay();
}

void SdlCanvas::DiscardOverlay() {
    cairo_surface_t* surface = overlay->Surface();
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (const SDL_Rect& r : pending) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            // Zero in all four bytes is a transparent premultiplied pixel. Clearing the pending
            // parts is enough, since every overlay drawing is collected there.
            std::memset(data + static_cast<ptrdiff_t>(y) * stride + r.x * 4, 0, static_cast<size_t>(r.w) * 4);
        }
        // These bytes changed behind Cairo's back, so it has to be told before it draws there
        // again.
        cairo_surface_mark_dirty_rectangle(surface, r.x, r.y, r.w, r.h);
    }
    pending.clear();
}

void SdlCanvas::ApplyClip(const SDL_Rect* clip) {
    // Skips the SDL call when the wanted clip is already set. appliedClip counts only while
    // clipApplied is true, and a null clip means none.
    const bool same = clip ? clipApplied && SDL_RectEquals(clip, &appliedClip) : !clipApplied;
    if (same) {
        return;
    }
    SDL_RenderSetClipRect(host->renderer, clip);
    clipApplied = clip != nullptr;
    if (clip) {
        appliedClip = *clip;
    }
}

void SdlCanvas::SetTarget(SDL_Texture* texture) {
    if (SDL_GetRenderTarget(host->renderer) != texture) {
        SDL_SetRenderTarget(host->renderer, texture);
    }
    SDL_RenderSetClipRect(host->renderer, nullptr); // each target keeps a clip of its own
    // Keeps the record used by ApplyClip in step with the direct call above; otherwise a clip
    // needed on the new target could be skipped as already set.
    clipApplied = false;
}

void SdlCanvas::BeginFrame() {
    if (frameTexture) {
        SetTarget(frameTexture);
    }
}

void SdlCanvas::Finish() {
    // Has to come before the target changes, or the last overlay parts would land on the window
    // and be absent from the kept frame.
    FlushOverlay();
    if (frameTexture) {
        SetTarget(nullptr);
    }
}

void SdlCanvas::Show() {
    if (frameTexture) {
        // Belongs after Finish, when the window is the target again; earlier, the frame would be
        // copied onto itself.
        SDL_RenderCopy(host->renderer, frameTexture, nullptr, nullptr);
    }
}

void SdlCanvas::Fill() {
    overlay->Fill();
    // Without this the new pixels would stay in the overlay and not be uploaded.
    CollectOverlay();
}

void SdlCanvas::Stroke() {
    overlay->Stroke();
    CollectOverlay();
}

void SdlCanvas::FillText(std::string_view utf8, float x, float y) {
    overlay->FillText(utf8, x, y);
    CollectOverlay();
}

void SdlCanvas::Clear(const Color& color) {
    DiscardOverlay(); // covered by the clear
    ApplyClip(nullptr);
    SetDrawColor(host->renderer, color);
    SDL_RenderClear(host->renderer);
}

void SdlCanvas::ClearRect(const PixelRect& area, const Color& color) {
    const SDL_Rect r{area.x, area.y, area.width, area.height};
    if (area.Empty()) {
        return;
    }
    if (OverlapsPending(r)) {
        FlushOverlay(); // drawn before, so beneath
    }
    // The area is in frame pixels, so neither the canvas's transform nor its clip applies to it.
    ApplyClip(nullptr);
    SetDrawColor(host->renderer, color);
    // The colour replaces what is there, alpha included, instead of blending with it.
    SDL_SetRenderDrawBlendMode(host->renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(host->renderer, &r);
}

void SdlCanvas::DrawImage(const Image& image, float x, float y, float w, float h) {
    DrawImageRegion(image, 0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height()), x, y, w, h);
}

void SdlCanvas::DrawInOverlay(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                              float h) {
    overlay->DrawImageRegion(image, sx, sy, sw, sh, x, y, w, h);
    CollectOverlay();
}

void SdlCanvas::DrawImageRegion(const Image& image, float sx, float sy, float sw, float sh, float x, float y, float w,
                                float h) {
    const std::optional<Affine> transform = overlay->DrawingTransform();
    const float alpha = overlay->GlobalAlpha();
    // A negative w or h passes and mirrors the image, as its corners swap sides; the source size
    // must be positive.
    if (!transform || !Finite(sx, sy, sw, sh, x, y, w, h) || sw <= 0 || sh <= 0 || w == 0 || h == 0 || alpha <= 0) {
        return;
    }
    const auto* own = dynamic_cast<const SdlImage*>(&image);
    const DeviceClip clip = overlay->CurrentDeviceClip();
    SDL_Texture* texture = own && own->BelongsTo(host) ? own->Texture() : nullptr;
    // SDL clips to a single rectangle, so any more complex clip is left to Cairo, as are images
    // without a texture from this host.
    if (!texture || clip.kind == DeviceClip::Kind::Complex) {
        DrawInOverlay(image, sx, sy, sw, sh, x, y, w, h);
        return;
    }
    const Vector2 corners[4] = {transform->Apply({x, y}), transform->Apply({x + w, y}),
                                transform->Apply({x + w, y + h}), transform->Apply({x, y + h})};
    float left = corners[0].x, top = corners[0].y, right = left, bottom = top;
    // Rotation or mirroring can put any corner outermost, so all four are compared.
    for (const Vector2& p : corners) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    const SDL_Rect frame{0, 0, Width(), Height()};
    const SDL_Rect clipRect =
        clip.kind == DeviceClip::Kind::Rectangle ? SDL_Rect{clip.x, clip.y, clip.width, clip.height} : frame;
    // Converting a float beyond the range of int is undefined, so far-off coordinates are limited
    // first.
    const auto edge = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    // Rounds outwards to whole pixels: a span from 2.3 to 7.1 starts at 2 and is 6 wide, covering
    // partly touched pixels too.
    const SDL_Rect bounds{edge(std::floor(left)), edge(std::floor(top)), edge(std::ceil(right) - std::floor(left)),
                          edge(std::ceil(bottom) - std::floor(top))};
    SDL_Rect visible;
    SDL_Rect visibleInFrame;
    // An image wholly out of view returns before any flush, so the overlay can go on gathering.
    if (!SDL_IntersectRect(&bounds, &clipRect, &visible) || !SDL_IntersectRect(&visible, &frame, &visibleInFrame)) {
        return;
    }
    if (OverlapsPending(visibleInFrame)) {
        FlushOverlay(); // what the overlay holds there lies beneath this image
    }
    ApplyClip(clip.kind == DeviceClip::Kind::Rectangle ? &clipRect : nullptr);
    const auto a8 = static_cast<Uint8>(std::lround(alpha * 255.0f));
    // The blend mode stays with the texture between draws, so it is set each time; a faded draw
    // would otherwise affect the next full one.
    if (own->Opaque()) {
        // Copied, unless an alpha fades it: the vertex colour then carries the alpha to blend by.
        SDL_SetTextureBlendMode(texture, a8 == 255             ? SDL_BLENDMODE_NONE
                                         : host->premultiplied ? SdlImage::PremultipliedBlend()
                                                               : SDL_BLENDMODE_BLEND);
    }
    // Premultiplied pixels fade only if colour and alpha shrink together; straight ones need just
    // the alpha scaled.
    const SDL_Color tint = host->premultiplied ? SDL_Color{a8, a8, a8, a8} : SDL_Color{255, 255, 255, a8};
    const float iw = static_cast<float>(image.Width()), ih = static_cast<float>(image.Height());
    // Texture coordinates run from 0 to 1 over the image: 100 pixels from x 50 in a 200-pixel
    // image span 0.25 to 0.75.
    const float u0 = sx / iw, v0 = sy / ih, u1 = (sx + sw) / iw, v1 = (sy + sh) / ih;
    const SDL_Vertex vertices[4] = {{{corners[0].x, corners[0].y}, tint, {u0, v0}},
                                    {{corners[1].x, corners[1].y}, tint, {u1, v0}},
                                    {{corners[2].x, corners[2].y}, tint, {u1, v1}},
                                    {{corners[3].x, corners[3].y}, tint, {u0, v1}}};
    // Two triangles share the diagonal from corner 0 to corner 2.
    constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(host->renderer, texture, vertices, 4, indices, 6);
}

std::unique_ptr<Image> SdlCanvas::CreateImage(int w, int h, const std::function<void(Canvas&)>& draw,
                                              ImageOpacity opacity) {
    // Cairo draws the pixels, and passing host lets DrawImageRegion accept the result as its own.
    return std::make_unique<SdlImage>(CairoImage::Rasterise(w, h, draw, opacity), host);
}

std::unique_ptr<Image> SdlCanvas::CreateTintedImage(const Image& image, const Color& tint) {
    const auto* source = dynamic_cast<const CairoImage*>(&image);
    // Tinting needs pixels held by Cairo; any other kind of image gives nullptr, which callers
    // must expect.
    return source ? std::make_unique<SdlImage>(source->TintedPixels(tint), host) : nullptr;
}

std::unique_ptr<Image> SdlCanvas::CreateTransformedImage(const Image& image, const Affine& imageToCopy, int w, int h) {
    const auto* source = dynamic_cast<const CairoImage*>(&image);
    // Unlike tinting, this has a fallback: the base class handles images that are not Cairo's.
    return source ? std::make_unique<SdlImage>(source->TransformedPixels(imageToCopy, w, h), host)
                  : Canvas::CreateTransformedImage(image, imageToCopy, w, h);
}

} // namespace Platform
