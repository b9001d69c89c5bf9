#include "platform/json/ShortestNumber.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Platform;

namespace {

template <typename T>
std::string ByPrintf(T value) {
    char text[32];
    return {text, WriteShortestByPrintf(text, text + sizeof text, value)};
}

} // namespace

// The web build writes numbers by printf; it must read back exactly, in few digits.
TEST(ShortestNumber, PrintfDigitsReadBackExactly) {
    for (const float value : {0.1f, -0.2f, 1.0f / 3, 30.000008f, 1e-7f, 3.4e38f, -0.0f, 123456.79f, 0.01234f}) {
        const std::string text = ByPrintf(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        EXPECT_LE(text.size(), 15u) << text;
    }
    EXPECT_EQ(ByPrintf(0.1f), "0.1");
    EXPECT_EQ(ByPrintf(-0.25), "-0.25");
    EXPECT_EQ(ByPrintf(1.0 / 3), "0.3333333333333333");
}
