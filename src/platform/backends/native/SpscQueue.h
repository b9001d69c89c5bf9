#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace Platform {

// A fixed ring between exactly one producer thread and one consumer thread, without locks:
// each side writes only its own index and publishes it with release order, so neither ever
// waits for the other. Push fails when the ring is full, Pop when it is empty.
template <typename T, size_t Capacity>
class SpscQueue {
    static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two, so the indices may wrap");

public:
    // Producer side.
    bool Push(const T& value) {
        const size_t tail = tailIndex.load(std::memory_order_relaxed);
        if (tail - headIndex.load(std::memory_order_acquire) == Capacity) {
            return false;
        }
        slots[tail % Capacity] = value;
        tailIndex.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer side.
    std::optional<T> Pop() {
        const size_t head = headIndex.load(std::memory_order_relaxed);
        if (head == tailIndex.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        T value = slots[head % Capacity];
        headIndex.store(head + 1, std::memory_order_release);
        return value;
    }

private:
    std::array<T, Capacity> slots{};
    // On separate cache lines, so the two threads do not contend for one.
    alignas(64) std::atomic<size_t> headIndex{0};
    alignas(64) std::atomic<size_t> tailIndex{0};
};

} // namespace Platform
