/*
 * Hands out rasters, tinted images and copies from two stores, making an image on the first
 * request and finding it by key afterwards. A hit or an insert stamps the entry with the current
 * frame and sets used; EndFrame ages both stores by those stamps and counts only frames in which
 * used was set. The stores own their images, so a returned pointer holds only until its entry is
 * evicted, replaced or cleared.
 */
#include "platform/render/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Platform {

namespace {

// Rounds each channel to 8 bits, so tints closer than that share an entry: (1, 0.5, 0) gives
// 0xFF8000. Alpha is left out, as tinting ignores it.
uint32_t Pack(const Color& c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

constexpr uint32_t kWhite = 0xFFFFFF;

// An estimate of four bytes a pixel whatever the backend stores, 20000 for 100 × 50; a null image
// counts as nothing.
size_t SizeOf(const Image* image) {
    return image ? static_cast<size_t>(image->Width()) * static_cast<size_t>(image->Height()) * 4 : 0;
}

} // namespace

// Returns nullptr both for a missing entry and for one that holds a null image; Tinted tells the
// two apart with contains.
const Image* ArtCache::Find(Store& store, const KeyView& key) {
    used = true;
    const auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        return nullptr;
    }
    it->second.lastUsed = frame;
    return it->second.image.get();
}

const Image* ArtCache::Insert(Store& store, const KeyView& key, std::unique_ptr<Image> image) {
    used = true;
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        const auto& [id, width, height, tint] = key;
        it = store.entries.emplace(Key{std::string(id), width, height, tint}, Entry{}).first;
    }
    Entry& entry = it->second;
    // The old image's size has to come off before the move destroys it; an entry that held null is
    // filled this way when a raster is requested again.
    store.bytes -= SizeOf(entry.image.get());
    entry.image = std::move(image);
    entry.lastUsed = frame;
    store.bytes += SizeOf(entry.image.get());
    return entry.image.get();
}

const Image* ArtCache::Get(Canvas& target, const Art& art, int width, int height, const Color& tint,
                           const std::optional<PixelRect>& part) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const PixelRect drawn = part.value_or(PixelRect{0, 0, width, height});
    // The part goes into the id, as in "tree[64,0 32x16]", while the key keeps the whole raster's
    // size. partId is a named variable because id only views it.
    const std::string partId = part ? art.id + "[" + std::to_string(drawn.x) + "," + std::to_string(drawn.y) + " " +
                                          std::to_string(drawn.width) + "x" + std::to_string(drawn.height) + "]"
                                    : std::string();
    const std::string_view id = part ? std::string_view(partId) : std::string_view(art.id);
    const KeyView plainKey{id, width, height, kWhite};
    const Image* plain = Find(rasters, plainKey);
    if (!plain) {
        const auto draw = [&](Canvas& canvas) {
            if (art.draw) {
                // Shifts the part's corner to the origin while the art still draws at its full
                // size, so a part shows the same pixels as the whole would there.
                canvas.Translate(static_cast<float>(-drawn.x), static_cast<float>(-drawn.y));
                art.draw(canvas, static_cast<float>(width), static_cast<float>(height));
            }
        };
        plain = Insert(rasters, plainKey, target.CreateImage(drawn.width, drawn.height, draw, art.opacity));
    }
    if (!plain || Pack(tint) == kWhite) {
        return plain;
    }
    // The tinted copy's key differs from the plain one's by its tint.
    return &Tinted(target, id, *plain, tint);
}

const Image& ArtCache::Tinted(Canvas& target, std::string_view key, const Image& image, const Color& tint) {
    const uint32_t packed = Pack(tint);
    if (packed == kWhite) {
        return image;
    }
    const KeyView tintKey{key, image.Width(), image.Height(), packed};
    // An entry with a null image records that the canvas could not tint, so the source is returned
    // without trying again at each request.
    if (rasters.entries.contains(tintKey)) {
        const Image* tinted = Find(rasters, tintKey);
        return tinted ? *tinted : image;
    }
    const Image* tinted = Insert(rasters, tintKey, target.CreateTintedImage(image, tint));
    return tinted ? *tinted : image;
}

const Image* ArtCache::Copy(std::string_view key, int width, int height,
                            const std::function<std::unique_ptr<Image>()>& make) {
    const KeyView copyKey{key, width, height, kWhite};
    if (const Image* copy = Find(copies, copyKey)) {
        return copy;
    }
    // A null result is stored too, but Find reports it as a miss, so make runs again at the next
    // request.
    return Insert(copies, copyKey, make());
}

void ArtCache::Evict(Store& store, Entries::iterator it) {
    store.bytes -= SizeOf(it->second.image.get());
    store.entries.erase(it);
}

void ArtCache::Age(Store& store) {
    // The entries are walked only when the least recently used of them may be due: one used
    // since then, or made since, is due later still.
    if (frame >= store.nextIdle) {
        long oldest = frame;
        for (auto it = store.entries.begin(); it != store.entries.end();) {
            // Taken before Evict, which invalidates the iterator it erases.
            const auto next = std::next(it);
            if (frame - it->second.lastUsed > MaxIdleFrames) {
                Evict(store, it);
            } else {
                oldest = std::min(oldest, it->second.lastUsed);
            }
            it = next;
        }
        // With the oldest entry last used in frame 100 the next walk is in frame 701, the first in
        // which it has been idle for more than 600.
        store.nextIdle = oldest + MaxIdleFrames + 1;
    }
    if (store.bytes > store.budget) {
        // Down to three quarters, so that a store that keeps filling (copies of a turning
        // sprite) sorts its entries now and then rather than in every frame.
        const size_t target = store.budget / 4 * 3;
        // Iterators can be kept here because erasing from a map invalidates only the erased one.
        std::vector<Entries::iterator> byAge;
        for (auto it = store.entries.begin(); it != store.entries.end(); ++it) {
            byAge.push_back(it);
        }
        std::sort(byAge.begin(), byAge.end(),
                  [](const auto& x, const auto& y) { return x->second.lastUsed < y->second.lastUsed; });
        // What this frame used stays even over budget: dropping it would only redraw it next frame.
        for (const auto& it : byAge) {
            // The order is oldest first, so once one entry belongs to this frame the rest do too.
            if (store.bytes <= target || it->second.lastUsed == frame) {
                break;
            }
            Evict(store, it);
        }
    }
}

void ArtCache::EndFrame() {
    if (!std::exchange(used, false)) {
        return; // a frame that kept its last drawing holds on to what that drew with
    }
    // Ageing precedes the increment, so that lastUsed == frame still marks what this frame used.
    Age(rasters);
    Age(copies);
    ++frame;
}

void ArtCache::Clear() {
    for (Store* store : {&rasters, &copies}) {
        store->entries.clear();
        // nextIdle can stay as it is: entries made later fall due no sooner, so at worst one walk
        // comes early.
        store->bytes = 0;
    }
}

} // namespace Platform
