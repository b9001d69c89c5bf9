#pragma once

#include "platform/render/Art.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/PixelRect.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Platform {

// Rasterised artwork and tinted images, so that a frame only blends images whatever the
// art's complexity. Entries unused for a while, or the least recently used ones beyond a
// memory budget (down to three quarters of it), are dropped at the end of a frame.
class ArtCache {
public:
    // art drawn at width × height pixels (each at least 1), tinted when tint is not white; with
    // part, only that part of such a raster (it must lie inside it). Made through target on the
    // first request; nullptr when the canvas could not make it.
    const Image* Get(Canvas& target, const Art& art, int width, int height, const Color& tint = {},
                     const std::optional<PixelRect>& part = std::nullopt);
    // image with its colours multiplied by tint, cached under key; image itself for white or
    // where the canvas cannot tint.
    const Image& Tinted(Canvas& target, std::string_view key, const Image& image, const Color& tint);
    // A raster of width × height that make makes (nullptr where it cannot), cached under key
    // among the copies (rasters made from others, such as turned ones). They keep a budget of
    // their own, so that a sprite turning through many copies never pushes out the art.
    const Image* Copy(std::string_view key, int width, int height, const std::function<std::unique_ptr<Image>()>& make);

    // Ages the entries; called once per drawn frame. Frames that asked for nothing do not count.
    void EndFrame();
    // The art's rasters and tinted images; the copies apart.
    int Count() const { return static_cast<int>(rasters.entries.size()); }
    size_t Bytes() const { return rasters.bytes; }
    int CopyCount() const { return static_cast<int>(copies.entries.size()); }
    size_t CopyBytes() const { return copies.bytes; }
    void Clear();

    // Frames an entry survives unused, and the memory the art and the copies aim to stay under.
    static constexpr long MaxIdleFrames = 600;
    static constexpr size_t ByteBudget = size_t{96} << 20;
    static constexpr size_t CopyByteBudget = size_t{24} << 20;

private:
    // Looked up by a view every frame, so that finding a raster allocates nothing.
    using Key = std::tuple<std::string, int, int, uint32_t>;
    using KeyView = std::tuple<std::string_view, int, int, uint32_t>;
    struct Entry {
        std::unique_ptr<Image> image; // nullptr: tinting is not supported, use the source
        long lastUsed = 0;
    };
    // Compares keys and views as views: a tuple of strings and a tuple of views do not compare
    // with each other in every standard library (clang 14's libstdc++ 12 headers refuse).
    struct KeyOrder {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)}; }
        static const KeyView& View(const KeyView& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };
    using Entries = std::map<Key, Entry, KeyOrder>;
    struct Store {
        Entries entries;
        size_t bytes = 0;
        size_t budget = 0;
        long nextIdle = 0; // the first frame in which an entry may have been idle too long
    };

    const Image* Find(Store& store, const KeyView& key);
    const Image* Insert(Store& store, const KeyView& key, std::unique_ptr<Image> image);
    void Age(Store& store);
    static void Evict(Store& store, Entries::iterator it);

    Store rasters{{}, 0, ByteBudget};
    Store copies{{}, 0, CopyByteBudget};
    long frame = 0;
    bool used = false; // asked for anything since the last EndFrame
};

} // namespace Platform
