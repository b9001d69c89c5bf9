/*
 * Parses the input as an accelerometer mount matrix and checks that an accepted one holds only
 * finite numbers; a refused one passes.
 */
#include "FuzzSupport.h"

#include "platform/backends/native/IioAccelerometer.h"

#include <cmath>

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto matrix = IioAccelerometer::ParseMountMatrix(std::string(reinterpret_cast<const char*>(data), size));
    if (matrix) {
        for (const float v : *matrix) {
            Fuzz::Check(std::isfinite(v), "a parsed mount matrix is finite");
        }
    }
    return 0;
}
