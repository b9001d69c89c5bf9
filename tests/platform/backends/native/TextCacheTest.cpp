/*
 * Fills a two-entry cache and checks that keys differing in any one field are separate entries and
 * that a successful lookup counts as use.
 */
#include "platform/backends/native/TextCache.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(TextCache, KeepsTheMostRecentlyUsedUpToItsCapacity) {
    TextCache<int> cache(2);
    const TextKey a{"a", FontWeight::Regular, 1024}, b{"b", FontWeight::Regular, 1024};
    const TextKey aBold{"a", FontWeight::Bold, 1024}, aLarger{"a", FontWeight::Regular, 2048};
    cache.Insert(a, 1);
    cache.Insert(b, 2);
    EXPECT_EQ(cache.Find(aBold), nullptr);
    EXPECT_EQ(cache.Find(aLarger), nullptr);
    ASSERT_NE(cache.Find(a), nullptr); // now more recent than b
    // The cache is full, so this evicts b; without the lookup above, a would be the oldest and go
    // instead.
    cache.Insert(aBold, 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find(b), nullptr);
    ASSERT_NE(cache.Find(a), nullptr);
    EXPECT_EQ(*cache.Find(a), 1);
    EXPECT_EQ(*cache.Find(aBold), 3);
}

} // namespace
} // namespace Platform
