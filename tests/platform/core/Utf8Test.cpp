/*
 * Checks stepping through UTF-8 text, replacing what cannot be drawn, and quoting text for
 * messages. Offsets are in bytes, while Length counts code points. Malformed text and offsets past
 * the end must give defined results, which the tables list row by row, each row running as a test
 * of its own.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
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

// C3 A9 is one character of two bytes, so stepping back from its end (3) and from its middle (2)
// both give 1. An offset past the end is taken as the end first: 7 in "ab" counts as 2 and gives
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Previous,
                         ::testing::Values(PreviousCase{"", 0, 0}, PreviousCase{"", 1, 0}, PreviousCase{"", 1000, 0},
                                           PreviousCase{"ab", 2, 1}, PreviousCase{"ab", 7, 1},
                                           PreviousCase{"a\xC3\xA9", 3, 1}, PreviousCase{"a\xC3\xA9", 2, 1},
                                           PreviousCase{"a\xC3\xA9", 9, 1}, PreviousCase{"\xF0\x9F\x99\x82", 4, 0}));

TEST(Utf8, NextAndLengthStayInsideTheText) {
    EXPECT_EQ(Utf8::Next("", 5), 0u);
    EXPECT_EQ(Utf8::Next("a\xC3\xA9", 1), 3u);
    // One, two and four bytes make three code points out of seven bytes.
    EXPECT_EQ(Utf8::Length("a\xC3\xA9\xF0\x9F\x99\x82"), 3u);
    // The text has only two code points, so asking for the tenth gives its length in bytes, 3.
    EXPECT_EQ(Utf8::OffsetOf("a\xC3\xA9", 10), 3u);
}

namespace {

struct SanitizeCase {
    // Becomes part of the test's name, so it must be unique within the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string_view text;
    std::string_view clean;
    // True whenever something was replaced, so also for noncharacters, which are well-formed.
    bool malformed;
};

class Utf8Sanitize : public ::testing::TestWithParam<SanitizeCase> {};

} // namespace

// Noncharacters are well-formed, but Cairo refuses a whole text for one; they are replaced.
TEST_P(Utf8Sanitize, ReplacesWhatCannotBeDrawn) {
    const Utf8::Sanitized result = Utf8::Sanitize(GetParam().text);
    EXPECT_EQ(result.text, GetParam().clean);
    EXPECT_EQ(result.malformed, GetParam().malformed);
}

// The replacement is U+FFFD, EF BF BD. Broken sequences get one for each byte, two for the
// truncated one and three for the surrogate, but a noncharacter is a whole sequence and gets one.
// A U+FFFD already in the text is not malformed. Literals are split before b because the hex
// escape would take it as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Sanitize,
    ::testing::Values(SanitizeCase{"Valid", "a\xC3\xA9\xF0\x9F\x99\x82\xEF\xBF\xBD",
                                   "a\xC3\xA9\xF0\x9F\x99\x82\xEF\xBF\xBD", false},
                      SanitizeCase{"LoneContinuation",
                                   "a\x80"
                                   "b",
                                   "a\xEF\xBF\xBD"
                                   "b",
                                   true},
                      SanitizeCase{"Truncated", "\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD", true},
                      SanitizeCase{"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", true},
                      SanitizeCase{"NoncharacterFFFE", "x\xEF\xBF\xBEy", "x\xEF\xBF\xBDy", true},
                      SanitizeCase{"NoncharacterFDD0", "\xEF\xB7\x90", "\xEF\xBF\xBD", true},
                      SanitizeCase{"NoncharacterOfPlane11", "\xF2\xBF\xBF\xBF", "\xEF\xBF\xBD", true},
                      SanitizeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD", true},
                      SanitizeCase{"JustBeforeANoncharacter", "\xF2\xBF\xBF\xBD", "\xF2\xBF\xBF\xBD", false}),
    [](const auto& p) { return std::string(p.param.name); });

namespace {

struct QuoteCase {
    const char* name;
    std::string_view text;
    // Limits the text between the quotes: 5 keeps abcde of abcdefgh, and the ellipsis follows the
    // closing quote only if something was cut.
    size_t max;
    std::string_view quoted;
};

class Utf8Quote : public ::testing::TestWithParam<QuoteCase> {};

} // namespace

// What a message shows of a bad input line: readable, one line, and not the whole of it.
TEST_P(Utf8Quote, EscapesAndCuts) { EXPECT_EQ(Utf8::Quote(GetParam().text, GetParam().max), GetParam().quoted); }

// BinaryJunk needs its explicit length, since a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Quote,
                         ::testing::Values(QuoteCase{"Plain", "0.5 tap x", 60, "\"0.5 tap x\""},
                                           QuoteCase{"Controls", "a\tb\x1B[2J\r", 60, "\"a\\x09b\\x1B[2J\\x0D\""},
                                           QuoteCase{"BinaryJunk", std::string_view("\xFF\x00\xC3", 3), 60,
                                                     "\"\\xFF\\x00\\xC3\""},
                                           QuoteCase{"QuotesAndBackslashes", "say \"\\\"", 60, "\"say \\\"\\\\\\\"\""},
                                           QuoteCase{"KeepsWholeCodePoints", "\xC5\xBC\xC3\xB3\xC5\x82w", 60,
                                                     "\"\xC5\xBC\xC3\xB3\xC5\x82w\""},
                                           QuoteCase{"CutsLongText", "abcdefgh", 5, "\"abcde\"\xE2\x80\xA6"},
                                           QuoteCase{"ExactlyTheLimit", "abcde", 5, "\"abcde\""}),
                         [](const auto& p) { return std::string(p.param.name); });
