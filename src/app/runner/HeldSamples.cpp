/*
 * Each call lets the wrapped source deliver into a backlog first, then hands the whole backlog
 * over in order once the reader is up.
 */
#include "app/runner/HeldSamples.h"

namespace App {

HeldSamples::HeldSamples(Platform::AccelerometerSource& source_, std::function<bool()> readerIsUp_)
    : source(source_), readerIsUp(std::move(readerIsUp_)) {}

void HeldSamples::Advance(double seconds, std::vector<Platform::AccelerationSample>& out) {
    source.Advance(seconds, held);
    if (readerIsUp()) {
        out.insert(out.end(), held.begin(), held.end());
        held.clear();
    }
}

} // namespace App
