#include "platform/backends/web/WebMotionSource.h"

#include <emscripten.h>

#include <array>

namespace Platform {

namespace {

// Each reading the page queued: kind (1 motion, 2 orientation), seconds, then x, y, z (m/s²)
// or beta, gamma, unused (degrees).
constexpr int kReadingSize = 5;
constexpr int kMaxReadings = 64;

// clang-format off
EM_JS(int, js_motion_drain, (double* out, int max), {
    return SpiritWeb.motion.drain(HEAPF64.subarray(out >> 3, (out >> 3) + max * 5));
});
EM_JS(int, js_motion_seen, (), { return SpiritWeb.motion.seen ? 1 : 0; });
EM_JS(int, js_screen_turn, (), { return SpiritWeb.motion.screenTurn(); });
// clang-format on

} // namespace

bool WebMotionSource::PageHasSensor() { return js_motion_seen() != 0; }

void WebMotionSource::Advance(double seconds, std::vector<AccelerationSample>& out) {
    std::array<double, kReadingSize * kMaxReadings> readings{};
    int count = 0;
    motion.SetScreenTurn(js_screen_turn());
    while ((count = js_motion_drain(readings.data(), kMaxReadings)) > 0) {
        for (int i = 0; i < count; ++i) {
            const double* r = &readings[static_cast<size_t>(i * kReadingSize)];
            if (r[0] == 1.0) {
                motion.AddMotion(r[2], r[3], r[4], r[1]);
            } else {
                motion.AddOrientation(r[2], r[3], r[1]);
            }
        }
        if (count < kMaxReadings) {
            break;
        }
    }
    motion.Take(seconds, out);
}

} // namespace Platform
