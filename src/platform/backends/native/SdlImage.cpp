/*
 * Gives a Cairo image a texture that SDL can draw, uploading its pixels the first time Texture()
 * is asked for and returning the same texture afterwards. The image's opacity and the host's
 * premultiplied flag decide the pixel format, the blend mode and whether alpha is divided out on
 * the way. The weak reference to the host tells both Texture() and the destructor whether the
 * renderer may still be used.
 */
#include "platform/backends/native/SdlImage.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

SdlImage::SdlImage(cairo_surface_t* owned, std::weak_ptr<const Host> host_)
    : CairoImage(owned), host(std::move(host_)) {}

SdlImage::~SdlImage() {
    // The host's lifetime stands in for the renderer's, so its owner must not keep it alive past
    // the renderer, or a texture already freed would be destroyed again.
    if (texture && !host.expired()) {
        SDL_DestroyTexture(texture);
    }
}

SDL_BlendMode SdlImage::PremultipliedBlend() {
    // Gives source + destination * (1 - source alpha). White at alpha 128 is stored as 128 and
    // adds 128 over black; the plain blend would multiply by alpha again and give about 64.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void SdlImage::Unpremultiply(const unsigned char* in, int inStride, unsigned char* out, int outStride, int width,
                             int height) {
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(in + static_cast<ptrdiff_t>(y) * inStride);
        auto* to = reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(y) * outStride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = from[x];
            const uint32_t a = p >> 24;
            // Zero alpha would divide by zero below, and full alpha leaves the colours as they
            // are.
            if (a == 0 || a == 255) {
                to[x] = a == 0 ? 0 : p;
                continue;
            }
            // Adding a / 2 rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. The cap keeps a channel larger than its alpha from spilling into its
            // neighbour's bits.
            const auto channel = [&](int shift) { return std::min((((p >> shift) & 0xFF) * 255 + a / 2) / a, 255u); };
            to[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
}

SDL_Texture* SdlImage::Texture() const {
    const std::shared_ptr<const Host> owner = host.lock();
    if (!owner || texture || failed) {
        return owner ? texture : nullptr;
    }
    // Cairo's RGB24 is SDL's RGB888: 32 bits a pixel, the top byte unused.
    texture = SDL_CreateTexture(owner->renderer, Opaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                SDL_TEXTUREACCESS_STATIC, Width(), Height());
    if (!texture) {
        // Remembered so that later calls return nullptr at once, without another attempt or
        // warning.
        failed = true;
        Log::Warning("An image of " + std::to_string(Width()) + " x " + std::to_string(Height()) +
                     " pixels has no texture (" + SDL_GetError() + "); Cairo draws it");
        return nullptr;
    }
    cairo_surface_t* pixels = Surface();
    // Finishes any pending Cairo drawing, so that the memory read next holds the final pixels.
    cairo_surface_flush(pixels);
    const unsigned char* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    if (Opaque()) {
        SDL_UpdateTexture(texture, nullptr, data, stride); // blended only under an alpha: SdlCanvas sets it
    } else if (owner->premultiplied) {
        SDL_UpdateTexture(texture, nullptr, data, stride);
        SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    } else {
        // Rows are packed here at Width() * 4 bytes, whatever Cairo's stride. SDL copies the
        // pixels during the update, so the buffer may go out of scope afterwards.
        std::vector<unsigned char> straight(static_cast<size_t>(Width()) * static_cast<size_t>(Height()) * 4);
        Unpremultiply(data, stride, straight.data(), Width() * 4, Width(), Height());
        SDL_UpdateTexture(texture, nullptr, straight.data(), Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Cairo samples artwork bilinearly too.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace Platform
