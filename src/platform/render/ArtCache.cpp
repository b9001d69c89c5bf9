#include "platform/render/ArtCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

uint32_t Pack(const Color& c) {
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

constexpr uint32_t kWhite = 0xFFFFFF;

size_t SizeOf(const Image* image) {
    return image ? static_cast<size_t>(image->Width()) * static_cast<size_t>(image->Height()) * 4 : 0;
}

} // namespace

const Image* ArtCache::Find(const KeyView& key) {
    const auto it = entries.find(key);
    if (it == entries.end()) {
        return nullptr;
    }
    it->second.lastUsed = frame;
    return it->second.image.get();
}

const Image* ArtCache::Insert(const KeyView& key, std::unique_ptr<Image> image) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        const auto& [id, width, height, tint] = key;
        it = entries.emplace(Key{std::string(id), width, height, tint}, Entry{}).first;
    }
    Entry& entry = it->second;
    bytes -= SizeOf(entry.image.get());
    entry.image = std::move(image);
    entry.lastUsed = frame;
    bytes += SizeOf(entry.image.get());
    return entry.image.get();
}

const Image* ArtCache::Get(Canvas& target, const Art& art, int width, int height, const Color& tint,
                           const std::optional<PixelRect>& part) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const PixelRect drawn = part.value_or(PixelRect{0, 0, width, height});
    const std::string partId = part ? art.id + "[" + std::to_string(drawn.x) + "," + std::to_string(drawn.y) + " " +
                                          std::to_string(drawn.width) + "x" + std::to_string(drawn.height) + "]"
                                    : std::string();
    const std::string_view id = part ? std::string_view(partId) : std::string_view(art.id);
    const KeyView plainKey{id, width, height, kWhite};
    const Image* plain = Find(plainKey);
    if (!plain) {
        const auto draw = [&](Canvas& canvas) {
            if (art.draw) {
                canvas.Translate(static_cast<float>(-drawn.x), static_cast<float>(-drawn.y));
                art.draw(canvas, static_cast<float>(width), static_cast<float>(height));
            }
        };
        plain = Insert(plainKey, target.CreateImage(drawn.width, drawn.height, draw, art.opacity));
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
    if (entries.contains(tintKey)) {
        const Image* tinted = Find(tintKey);
        return tinted ? *tinted : image;
    }
    const Image* tinted = Insert(tintKey, target.CreateTintedImage(image, tint));
    return tinted ? *tinted : image;
}

void ArtCache::Evict(Entries::iterator it) {
    bytes -= SizeOf(it->second.image.get());
    entries.erase(it);
}

void ArtCache::EndFrame() {
    for (auto it = entries.begin(); it != entries.end();) {
        const auto next = std::next(it);
        if (frame - it->second.lastUsed > MaxIdleFrames) {
            Evict(it);
        }
        it = next;
    }
    if (bytes > ByteBudget) {
        std::vector<Entries::iterator> byAge;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            byAge.push_back(it);
        }
        std::sort(byAge.begin(), byAge.end(),
                  [](const auto& x, const auto& y) { return x->second.lastUsed < y->second.lastUsed; });
        // What this frame used stays even over budget: dropping it would only redraw it next frame.
        for (const auto& it : byAge) {
            if (bytes <= ByteBudget || it->second.lastUsed == frame) {
                break;
            }
            Evict(it);
        }
    }
    ++frame;
}

void ArtCache::Clear() {
    entries.clear();
    bytes = 0;
}

} // namespace Platform
