#pragma once

#include "platform/render/PixelRect.h"

#include <SDL.h>
#include <cairo.h>

#include <vector>

namespace Platform {

// The window's frame as Cairo draws it in software, held in a streaming texture: each frame
// uploads only the rectangles that changed, and the texture covers the whole window.
class SdlFrameTexture {
public:
    // renderer must outlive this.
    explicit SdlFrameTexture(SDL_Renderer* renderer_) : renderer(renderer_) {}
    ~SdlFrameTexture();
    SdlFrameTexture(const SdlFrameTexture&) = delete;
    SdlFrameTexture& operator=(const SdlFrameTexture&) = delete;

    // A texture of width × height pixels, made anew when the size changes; false (and a log
    // line) when there is none.
    bool Fit(int width, int height);
    // Copies the areas of frame, an opaque ARGB32 image surface of the texture's size.
    void Upload(cairo_surface_t* frame, const std::vector<PixelRect>& areas);
    // Puts the texture on the output, for SDL_RenderPresent: only areas where the output keeps
    // what it showed (SDL's software renderer draws into the window's own surface), else all.
    void Show(const std::vector<PixelRect>& areas, bool whole);

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool outputKeeps = false;
};

} // namespace Platform
