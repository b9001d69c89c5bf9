/*
 * Turns a Cairo picture into a PNG file: the surface is flushed and its format checked, each row
 * is converted into one tightly packed RGBA buffer, and libpng's simplified interface writes that
 * buffer in a single call.
 */
#include "platform/backends/native/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Platform {

namespace {

// Cairo keeps colours multiplied by their alpha in native-endian 32-bit words; PNG wants them
// straight, in bytes of red, green, blue and alpha.
void StraightRgba(const uint32_t* from, int width, uint8_t* to) {
    for (int x = 0; x < width; ++x) {
        const uint32_t argb = from[x];
        const uint32_t a = argb >> 24;
        const auto channel = [a](uint32_t premultiplied) {
            // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Alpha 0 has no colour to recover and must not divide. The result fits a byte
            // only while a channel does not exceed its alpha, as in premultiplied pixels.
            return static_cast<uint8_t>(a == 0 ? 0 : (premultiplied * 255 + a / 2) / a);
        };
        to[4 * x] = channel((argb >> 16) & 0xFF);
        to[4 * x + 1] = channel((argb >> 8) & 0xFF);
        to[4 * x + 2] = channel(argb & 0xFF);
        to[4 * x + 3] = static_cast<uint8_t>(a);
    }
}

} // namespace

bool WritePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
    // Finishes pending drawing before the pixels are read directly from memory.
    cairo_surface_flush(surface);
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        error = "not an ARGB32 picture";
        return false;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Cairo's rows may be padded, so the source advances by stride and the packed output by
        // width × 4.
        StraightRgba(reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride), width,
                     pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    png_image image;
    // libpng wants the structure zeroed, its opaque pointer included, before the fields are filled
    // in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are packed without gaps. On failure it returns
    // 0 and leaves the reason in image.message.
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace Platform
