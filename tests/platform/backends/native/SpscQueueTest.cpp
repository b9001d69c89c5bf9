/*
 * Tests a bounded queue between one producer and one consumer, first on a single thread for its
 * limits, then across two threads under load. Push returns false when the queue is full and Pop
 * returns an empty optional when there is nothing, so callers retry instead of blocking.
 */
#include "platform/backends/native/SpscQueue.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Platform;

TEST(SpscQueue, KeepsOrderAndRefusesWhenFull) {
    SpscQueue<int, 4> queue;
    EXPECT_FALSE(queue.Pop());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(queue.Push(i));
    }
    // All four slots are usable, and the refused value leaves the queue unchanged: the next value
    // out is still 0.
    EXPECT_FALSE(queue.Push(4));
    EXPECT_EQ(queue.Pop(), 0);
    EXPECT_TRUE(queue.Push(4)); // wraps around
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(queue.Pop(), i);
    }
    EXPECT_FALSE(queue.Pop());
}

// One thread fills, another drains, neither locks: every value arrives once, in order.
TEST(SpscQueue, HandsEveryValueAcrossThreadsInOrder) {
    // That is 3125 times round the 64 slots.
    constexpr int kCount = 200000;
    SpscQueue<int, 64> queue;
    std::thread producer([&] {
        for (int i = 0; i < kCount;) {
            // The counter advances on success alone, so a refused value is offered again and none
            // is skipped.
            if (queue.Push(i)) {
                ++i;
            } else {
                std::this_thread::yield();
            }
        }
    });
    int expected = 0;
    bool ordered = true;
    while (expected < kCount) {
        if (const auto value = queue.Pop()) {
            // Remembers a mismatch and goes on draining, so the producer can finish and be joined
            // before the result is checked.
            ordered = ordered && *value == expected;
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    producer.join();
    EXPECT_TRUE(ordered);
    EXPECT_FALSE(queue.Pop());
}
