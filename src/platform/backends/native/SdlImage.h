#pragma once

#include "platform/backends/native/CairoImage.h"

#include <SDL.h>

#include <memory>

namespace Platform {

// A CairoImage that an SdlCanvas made, with the texture that canvas blits it from. The
// texture is uploaded on first use and freed with the image, unless its renderer went first
// (which frees it itself).
class SdlImage final : public CairoImage {
public:
    // The renderer the textures belong to, and how their pixels are stored.
    struct Host {
        SDL_Renderer* renderer = nullptr;
        // Premultiplied colours blended by a custom mode; otherwise straight colours and
        // SDL's plain blend, for renderers (the software one) that have no custom modes.
        bool premultiplied = true;
    };

    // Takes ownership of surface.
    SdlImage(cairo_surface_t* owned, std::weak_ptr<const Host> host);
    ~SdlImage() override;

    bool BelongsTo(const std::shared_ptr<const Host>& canvasHost) const { return canvasHost == host.lock(); }
    // nullptr when the renderer is gone or cannot hold the image.
    SDL_Texture* Texture() const;

    // The blend mode for premultiplied pixels; SDL_BLENDMODE_INVALID where the renderer has none.
    static SDL_BlendMode PremultipliedBlend();
    // Copies a rectangle of premultiplied ARGB32 pixels into pixels of stride outStride,
    // dividing out the alpha.
    static void Unpremultiply(const unsigned char* in, int inStride, unsigned char* out, int outStride, int width,
                              int height);

private:
    std::weak_ptr<const Host> host;
    mutable SDL_Texture* texture = nullptr;
    mutable bool failed = false;
};

} // namespace Platform
