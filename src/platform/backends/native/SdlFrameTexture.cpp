/*
 * Carries a frame drawn by Cairo to the renderer through one texture. Fit has to succeed first;
 * Upload then copies changed rectangles into the texture, and Show draws from it. Without a
 * texture both do nothing.
 */
#include "platform/backends/native/SdlFrameTexture.h"

#include "platform/core/Log.h"

#include <string>

namespace Platform {

SdlFrameTexture::~SdlFrameTexture() {
    if (texture) {
        SDL_DestroyTexture(texture);
    }
}

bool SdlFrameTexture::Fit(int w, int h) {
    if (texture && w == width && h == height) {
        return true;
    }
    // The new texture keeps nothing of the old frame, so the first Upload after a size change has
    // to cover everything.
    if (texture) {
        SDL_DestroyTexture(texture);
    }
    // Cairo's ARGB32 is SDL's ARGB8888 in native byte order; frames are opaque, so the
    // premultiplied pixels upload unchanged.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    width = texture ? w : 0;
    height = texture ? h : 0;
    if (!texture) {
        Log::Error(std::string("No frame texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RendererInfo info{};
    // A failed query counts as an output that does not keep its pixels, which makes Show copy the
    // whole texture.
    outputKeeps = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

void SdlFrameTexture::Upload(cairo_surface_t* frame, const std::vector<PixelRect>& areas) {
    if (!texture || areas.empty()) {
        return;
    }
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    const int stride = cairo_image_surface_get_stride(frame);
    const PixelRect whole{0, 0, width, height};
    for (const PixelRect& area : areas) {
        // Cutting the area to the texture keeps the address below within the pixels: x -5 with
        // width 20 becomes x 0 with width 15.
        const PixelRect r = area.Intersection(whole);
        if (r.Empty()) {
            continue;
        }
        const SDL_Rect rect{r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(texture, &rect, data + static_cast<ptrdiff_t>(r.y) * stride + r.x * 4, stride);
    }
}

void SdlFrameTexture::Show(const std::vector<PixelRect>& areas, bool whole) {
    if (!texture) {
        return;
    }
    if (whole || !outputKeeps) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        return;
    }
    // Source and destination are the same rectangle, so texture and output pixels must match one
    // to one.
    for (const PixelRect& area : areas) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_RenderCopy(renderer, texture, &rect, &rect);
    }
}

} // namespace Platform
