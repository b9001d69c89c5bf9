#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace Platform;

namespace {

struct PreviousCase {
    std::string_view text;
    size_t offset;
    size_t expected;
};

class Utf8Previous : public ::testing::TestWithParam<PreviousCase> {};

} // namespace

// Offsets past the end count from the end; nothing reads outside the text.
TEST_P(Utf8Previous, StepsBackOneCodePoint) {
    EXPECT_EQ(Utf8::Previous(GetParam().text, GetParam().offset), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Previous,
                         ::testing::Values(PreviousCase{"", 0, 0}, PreviousCase{"", 1, 0}, PreviousCase{"", 1000, 0},
                                           PreviousCase{"ab", 2, 1}, PreviousCase{"ab", 7, 1},
                                           PreviousCase{"a\xC3\xA9", 3, 1}, PreviousCase{"a\xC3\xA9", 2, 1},
                                           PreviousCase{"a\xC3\xA9", 9, 1}, PreviousCase{"\xF0\x9F\x99\x82", 4, 0}));

TEST(Utf8, NextAndLengthStayInsideTheText) {
    EXPECT_EQ(Utf8::Next("", 5), 0u);
    EXPECT_EQ(Utf8::Next("a\xC3\xA9", 1), 3u);
    EXPECT_EQ(Utf8::Length("a\xC3\xA9\xF0\x9F\x99\x82"), 3u);
    EXPECT_EQ(Utf8::OffsetOf("a\xC3\xA9", 10), 3u);
}
