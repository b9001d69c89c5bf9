/*
 * Checks when the art cache draws an image afresh, when it hands out one it holds and when it lets
 * one go. The fixture's art counts how often its drawing function runs, which separates a cache
 * hit from a new raster. Age is counted in frames closed by EndFrame, so the tests on eviction
 * play whole frames of Get calls followed by EndFrame.
 */
#include "platform/render/ArtCache.h"
#include "platform/backends/native/CairoCanvas.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

class ArtCacheTest : public ::testing::Test {
protected:
    // Two calls with the same id give separate Art objects that the cache must treat as one. The
    // function captures the fixture, so the art must not outlive it.
    Art Counted(std::string id) {
        return {std::move(id), [this](Canvas& c, float w, float h) {
                    ++rasterised;
                    c.SetFillColor(Color::Hex(0xFFFFFF));
                    c.FillRect(0, 0, w, h);
                }};
    }

    std::unique_ptr<CairoCanvas> canvas = CairoCanvas::CreateOffscreen(8, 8);
    ArtCache cache;
    int rasterised = 0;
};

TEST_F(ArtCacheTest, OneRasterPerArtAndPixelSize) {
    const Art a = Counted("a");
    const Image* first = cache.Get(*canvas, a, 30, 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 30);
    EXPECT_EQ(first->Height(), 20);
    EXPECT_EQ(cache.Get(*canvas, a, 30, 20), first);
    cache.Get(*canvas, a, 31, 20);
    cache.Get(*canvas, Counted("b"), 30, 20);
    EXPECT_EQ(rasterised, 3);
    EXPECT_EQ(cache.Count(), 3);
    // Four bytes per pixel: 600 + 620 + 600 = 1820 pixels, or 7280 bytes.
    EXPECT_EQ(cache.Bytes(), size_t{(30 * 20 + 31 * 20 + 30 * 20) * 4});
}

TEST_F(ArtCacheTest, TintedCopiesAreCachedBesideThePlainRaster) {
    const Art a = Counted("a");
    const Image* plain = cache.Get(*canvas, a, 4, 4);
    const Image* red = cache.Get(*canvas, a, 4, 4, Color::Hex(0xFF0000));
    EXPECT_NE(red, plain);
    EXPECT_EQ(cache.Get(*canvas, a, 4, 4, Color::Hex(0xFF0000)), red);
    // The tinted copy is made without running the drawing function a second time.
    EXPECT_EQ(rasterised, 1);
    EXPECT_EQ(cache.Count(), 2);
}

TEST_F(ArtCacheTest, DropsWhatWasNotUsedForAWhile) {
    // The idle art last used in the first frame, or in a later one (after the cache last looked
    // for idle entries), and kept exactly MaxIdleFrames frames after that.
    for (const long lastUsed : {0L, ArtCache::MaxIdleFrames / 2, ArtCache::MaxIdleFrames + 7}) {
        SCOPED_TRACE(lastUsed);
        cache.Clear();
        rasterised = 0;
        const Art kept = Counted("kept");
        const Art idle = Counted("idle");
        // Ends after exactly MaxIdleFrames frames without the idle art, when it must still be
        // held; the one frame after the loop takes it past the limit.
        for (long frame = 0; frame <= lastUsed + ArtCache::MaxIdleFrames; ++frame) {
            cache.Get(*canvas, kept, 4, 4);
            if (frame <= lastUsed) {
                cache.Get(*canvas, idle, 4, 4);
            }
            cache.EndFrame();
        }
        EXPECT_EQ(cache.Count(), 2);
        // The frame needs a request to count, since frames that ask for nothing do not age the
        // entries.
        cache.Get(*canvas, kept, 4, 4);
        cache.EndFrame();
        EXPECT_EQ(cache.Count(), 1);
        cache.Get(*canvas, idle, 4, 4);
        EXPECT_EQ(rasterised, 3); // kept once, idle twice
    }
}

TEST_F(ArtCacheTest, FramesThatAskForNothingDoNotAgeIt) {
    const Image* image = cache.Get(*canvas, Counted("a"), 4, 4);
    for (long frame = 0; frame <= 2 * ArtCache::MaxIdleFrames; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.Get(*canvas, Counted("a"), 4, 4), image);
}

TEST_F(ArtCacheTest, StaysNearItsBudgetWhenSizesKeepChanging) {
    const Art big = Counted("big");
    // 1024 × 1024 rasters are 4 MiB each: a few dozen of them exceed the budget.
    for (int i = 0; i < 40; ++i) {
        // The height changes each time, so no request is a hit, and the 40 rasters add up to more
        // than 160 MiB.
        cache.Get(*canvas, big, 1024, 1024 + i);
        cache.EndFrame();
    }
    EXPECT_LE(cache.Bytes(), ArtCache::ByteBudget);
    // Emptying the whole cache would also meet the budget, so something must remain.
    EXPECT_GT(cache.Count(), 0);
}

} // namespace
} // namespace Platform
