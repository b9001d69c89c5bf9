#include "platform/backends/native/BilinearResample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

namespace {

using Fixed = int64_t; // 16.16, wide enough for any product below

constexpr Fixed kOne = 1 << 16;
constexpr int kWeightBits = 7;         // pixman's bilinear weights
constexpr double kMaxStep = 1 << 15;   // source pixels a target pixel may span
constexpr double kMaxOffset = 1 << 24; // source pixels the target's origin may lie away

Fixed ToFixed(double v) { return static_cast<Fixed>(std::lround(v * static_cast<double>(kOne))); }

// The weight of the right or lower tap, 0 to 127 out of 128, from a coordinate's fraction.
int Weight(Fixed v) { return static_cast<int>((v >> (16 - kWeightBits)) & ((1 << kWeightBits) - 1)); }

// Four taps blended as pixman blends them: each channel's sum of taps times weights, whose
// products sum to 128 × 128, rounded down. The two columns first, exact in 16 bits, then across.
#if defined(__SSE2__)
uint32_t Blend(__m128i top, __m128i bottom, int wx, int wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i columns =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_set1_epi16(static_cast<short>(128 - wy))),
                      _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), _mm_set1_epi16(static_cast<short>(wy))));
    const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8)); // left, right by channel
    const __m128i sums = _mm_madd_epi16(pairs, _mm_set1_epi32(wx << 16 | (128 - wx)));
    const __m128i channels = _mm_srli_epi32(sums, 2 * kWeightBits);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(channels, zero), zero)));
}
uint32_t Blend(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int wx, int wy) {
    return Blend(_mm_set_epi32(0, 0, static_cast<int>(tr), static_cast<int>(tl)),
                 _mm_set_epi32(0, 0, static_cast<int>(br), static_cast<int>(bl)), wx, wy);
}
#else
uint32_t Blend(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int wx, int wy) {
    // A channel a 16-bit lane of a 64-bit word.
    const auto spread = [](uint64_t p) {
        p = (p | p << 16) & 0x0000FFFF0000FFFFull;
        return (p | p << 8) & 0x00FF00FF00FF00FFull;
    };
    const auto y0 = static_cast<uint64_t>(128 - wy), y1 = static_cast<uint64_t>(wy);
    const auto x0 = static_cast<uint64_t>(128 - wx), x1 = static_cast<uint64_t>(wx);
    const uint64_t left = spread(tl) * y0 + spread(bl) * y1, right = spread(tr) * y0 + spread(br) * y1;
    // Across, in 32-bit lanes: the even channels, then the odd ones.
    constexpr uint64_t kLanes = 0x0000FFFF0000FFFFull, kBytes = 0x000000FF000000FFull;
    const uint64_t even = ((left & kLanes) * x0 + (right & kLanes) * x1) >> (2 * kWeightBits) & kBytes;
    const uint64_t odd = ((left >> 16 & kLanes) * x0 + (right >> 16 & kLanes) * x1) >> (2 * kWeightBits) & kBytes;
    const uint64_t packed = even | odd << 8;
    return static_cast<uint32_t>(packed | packed >> 16);
}
#endif

// Held by value: the target's pixels could alias a span's fields, which the compiler would then
// load again after every pixel written.
struct Sampler {
    const uint32_t* data;
    int width, height;
    std::ptrdiff_t stride;
    uint32_t opaque; // or-ed into every tap: the alpha a source without one has

    uint32_t At(int x, int y) const { return data[y * stride + x] | opaque; }
    // A tap beyond the edge is transparent.
    uint32_t AtOrClear(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? At(x, y) : 0; }
    // The pixel about (fx, fy), the source position less half a pixel in 16.16.
    uint32_t Sample(Fixed fx, Fixed fy) const {
        const int x = static_cast<int>(fx >> 16), y = static_cast<int>(fy >> 16);
        const int wx = Weight(fx), wy = Weight(fy);
        if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < height) {
#if defined(__SSE2__)
            if (!opaque) { // the two taps of a row side by side, loaded at once
                const auto pair = [this](int px, int py) {
                    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(data + py * stride + px));
                };
                return Blend(pair(x, y), pair(x, y + 1), wx, wy);
            }
#endif
            return Blend(At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1), wx, wy);
        }
        if (x < -1 || y < -1 || x >= width || y >= height) {
            return 0;
        }
        return Blend(AtOrClear(x, y), AtOrClear(x + 1, y), AtOrClear(x, y + 1), AtOrClear(x + 1, y + 1), wx, wy);
    }
};

struct Span {
    int first, last;
};

// The pixels x of a target row, 0 to width, whose coordinate f + step · x (less half a pixel) may
// have a tap in a source size pixels long: from -1 to size less a 16.16 fraction, widened by a
// pixel either way for rounding.
Span Reach(Fixed f, Fixed step, int size, int width) {
    const double from = static_cast<double>(-kOne - f), to = static_cast<double>(Fixed{size} * kOne - f);
    if (step == 0) {
        return from <= 0 && to > 0 ? Span{0, width} : Span{0, 0};
    }
    const double a = from / static_cast<double>(step), b = to / static_cast<double>(step);
    const auto pixel = [width](double v) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(width))); };
    return {pixel(std::floor(std::min(a, b)) - 1), pixel(std::ceil(std::max(a, b)) + 1)};
}

} // namespace

void ResampleBilinear(const PixelSpan& source, const Affine& sourceToTarget, const PixelSpan& target) {
    // Target to source, in double as Cairo inverts its matrices.
    const double a = sourceToTarget.a, b = sourceToTarget.b, c = sourceToTarget.c, d = sourceToTarget.d,
                 e = sourceToTarget.e, f = sourceToTarget.f;
    const double det = a * d - b * c;
    const double inverse[6] = {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    // Beyond these a target pixel steps over more than the largest source, and fixed point
    // could overflow: nothing of the source shows then.
    const auto within = [](double v, double limit) { return std::isfinite(v) && std::abs(v) <= limit; };
    const bool drawable = source.data && det != 0 && within(inverse[0], kMaxStep) && within(inverse[1], kMaxStep) &&
                          within(inverse[2], kMaxStep) && within(inverse[3], kMaxStep) &&
                          within(inverse[4], kMaxOffset) && within(inverse[5], kMaxOffset);
    const Sampler sampler{source.data, source.width, source.height, source.stride, source.alpha ? 0u : 0xFF000000u};
    const auto fixed = [&](int i) { return ToFixed(drawable ? inverse[i] : 0); };
    const Fixed ia = fixed(0), ib = fixed(1), ic = fixed(2), id = fixed(3), ie = fixed(4), jf = fixed(5);
    const int width = target.width, height = target.height;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = target.data + static_cast<std::ptrdiff_t>(y) * target.stride;
        if (!drawable) {
            std::fill(row, row + width, 0u);
            continue;
        }
        // The first pixel's centre, mapped back and moved half a pixel up and left to its taps.
        const Fixed cy = static_cast<Fixed>(y) * kOne + kOne / 2;
        Fixed fx = ((ia * (kOne / 2) + ic * cy + kOne / 2) >> 16) + ie - kOne / 2;
        Fixed fy = ((ib * (kOne / 2) + id * cy + kOne / 2) >> 16) + jf - kOne / 2;
        // Only the pixels whose taps may reach the source are sampled; the rest are clear.
        const Span across = Reach(fx, ia, source.width, width), down = Reach(fy, ib, source.height, width);
        const int first = std::max(across.first, down.first), last = std::max(first, std::min(across.last, down.last));
        std::fill(row, row + first, 0u);
        fx += ia * first;
        fy += ib * first;
        for (int x = first; x < last; ++x, fx += ia, fy += ib) {
            row[x] = sampler.Sample(fx, fy);
        }
        std::fill(row + last, row + width, 0u);
    }
}

} // namespace Platform
