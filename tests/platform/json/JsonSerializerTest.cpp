/*
 * Writes small structs to JSON and reads them back, checking the exact text, the values that
 * survive and the messages logged on the way. The structs that are serialised list their members
 * in a static Fields() tuple, which pairs a JSON key with a member pointer and drives both
 * directions. Reading has two levels of failure: a value of the wrong kind or range costs only
 * that value, and the member keeps its initialiser, while text that is malformed, too deep or not
 * an object yields an empty result. Tests that look at messages create their LogCapture before the
 * call that logs.
 */
#include "platform/json/JsonSerializer.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Travels as its number, so the order of the enumerators matters to the tests: MillimeterPerMeter
// is expected as 2 in the text, and 3e0 reads as InchPerFeet.
enum class Unit { Degree, Percent, MillimeterPerMeter, InchPerFeet };

// The initialisers double as expected results: a key that is missing or unreadable must leave
// "F1", 1 and so on in place. Member order counts too, because a test fills this struct by
// position.
struct Reading {
    float var1 = 0.0f;
    int day = 0;
    std::string text;
    Unit unit = Unit::Degree;
    std::string format = "F1";
    int layoutIndex = 1;

    // The expected text lists the keys in the order of this tuple.
    static constexpr auto Fields() {
        return std::tuple{JsonField{"var1", &Reading::var1},     JsonField{"day", &Reading::day},
                          JsonField{"text", &Reading::text},     JsonField{"unit", &Reading::unit},
                          JsonField{"format", &Reading::format}, JsonField{"layoutIndex", &Reading::layoutIndex}};
    }
};

struct Store {
    int version = 1;
    std::vector<Reading> records;

    static constexpr auto Fields() {
        return std::tuple{JsonField{"version", &Store::version}, JsonField{"records", &Store::records}};
    }
};

// The defaults are not zero, so a value that was wrongly stored as 0 can be told from one that was
// left alone. The keys s, u and n differ from the member names, as the key comes from JsonField
// alone.
struct Wide {
    int64_t signedValue = -1;
    uint64_t unsignedValue = 1;
    int32_t narrow = -1;
    static constexpr auto Fields() {
        return std::tuple{JsonField{"s", &Wide::signedValue}, JsonField{"u", &Wide::unsignedValue},
                          JsonField{"n", &Wide::narrow}};
    }
};

struct Flags {
    bool on = false;
    std::vector<float> values;
    static constexpr auto Fields() {
        return std::tuple{JsonField{"on", &Flags::on}, JsonField{"values", &Flags::values}};
    }
};

} // namespace

TEST(JsonSerializerTest, WritesMembersInDeclarationOrderCompactly) {
    Store store;
    // Holds a quote, a backslash and a real newline, the characters that need escaping. In the raw
    // string below, the newline must appear as the two characters \n.
    store.records.push_back({0.5f, 5, "a \"quoted\"\\ note\nnext", Unit::MillimeterPerMeter, "F2", 0});
    EXPECT_EQ(JsonSerializer::Serialize(store),
              R"({"version":1,"records":[{"var1":0.5,"day":5,"text":"a \"quoted\"\\ note\nnext","unit":2,)"
              R"("format":"F2","layoutIndex":0}]})");
    const auto back = JsonSerializer::Deserialize<Store>(JsonSerializer::Serialize(store), "store");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->records.size(), 1u);
    EXPECT_EQ(back->records[0].text, store.records[0].text);
    EXPECT_EQ(back->records[0].unit, Unit::MillimeterPerMeter);
}

TEST(JsonSerializerTest, FloatsReadBackToTheSameSinglePrecisionValue) {
    // Covers negative zero, both ends of the range, the smallest normal and denormal values and
    // the direct neighbour of 1, where one digit too few would give another float.
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            57.29578f,
                            123456.789f,
                            -89.99999f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f)};
    for (const float v : values) {
        Reading r;
        r.var1 = v;
        const auto back = JsonSerializer::Deserialize<Reading>(JsonSerializer::Serialize(r), "reading");
        ASSERT_TRUE(back);
        // Compares bits because == holds between -0.0f and 0.0f, so a lost sign would pass
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(back->var1), std::bit_cast<uint32_t>(v)) << v;
    }
}

TEST(JsonSerializerTest, ReadsWhatItCanAndKeepsDefaultsForTheRest) {
    LogCapture log;
    const auto r = JsonSerializer::Deserialize<Reading>(
        R"({"extra":[1,2],"var1":null,"day":7.0,"text":42,"unit":3e0,"layoutIndex":2.5})", "reading");
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->var1, 0.0f); // null: a NaN when it was written
    // 7.0 has no fraction and so fits an int, just as 3e0 fits the enum below; 2.5 does not, and
    // layoutIndex stays 1.
    EXPECT_EQ(r->day, 7);
    EXPECT_EQ(r->text, "");
    EXPECT_EQ(r->unit, Unit::InchPerFeet);
    EXPECT_EQ(r->format, "F1"); // missing
    EXPECT_EQ(r->layoutIndex, 1);
    EXPECT_TRUE(log.Contains("JSON value at var1 is not a number (null is written for a value that was not finite)"));
    EXPECT_TRUE(log.Contains("JSON value at text is not a string"));
    EXPECT_TRUE(log.Contains("JSON value at layoutIndex is not a whole number in range"));
    // One entry each for var1, text and layoutIndex. The unknown key "extra" and the missing
    // "format" are not reported.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(JsonSerializerTest, NonFiniteFloatsAreWrittenAsNullAndReadAsTheDefault) {
    LogCapture log;
    Reading r;
    r.var1 = std::numeric_limits<float>::quiet_NaN();
    const std::string text = JsonSerializer::Serialize(r);
    EXPECT_NE(text.find(R"("var1":null)"), std::string::npos);
    const auto back = JsonSerializer::Deserialize<Reading>(text, "reading");
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->var1, 0.0f);
    // The log spans both calls, so writing and reading the NaN together may report it only once.
    EXPECT_EQ(log.Entries().size(), 1u);
}

namespace {

// The expected struct covers all three members, so each case also checks that the keys its JSON
// leaves out keep -1, 1 and -1.
struct RangeCase {
    const char* json;
    Wide expected;
};

class JsonIntegerRange : public ::testing::TestWithParam<RangeCase> {};

} // namespace

// Whole numbers written as floating point are checked against the exact bounds of the type:
// 2^63 is one past int64's largest value although a double cannot tell the two apart.
TEST_P(JsonIntegerRange, KeepsTheDefaultOutsideTheType) {
    LogCapture log;
    const auto wide = JsonSerializer::Deserialize<Wide>(GetParam().json, "wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->signedValue, GetParam().expected.signedValue);
    EXPECT_EQ(wide->unsignedValue, GetParam().expected.unsignedValue);
    EXPECT_EQ(wide->narrow, GetParam().expected.narrow);
}

// 9.223372036854775808e18 is 2^63: too large for s, yet fine for u as 1ULL << 63, and its negative
// is exactly INT64_MIN and is accepted. 1.8446744073709551616e19 is 2^64, one past the largest
// uint64_t. For n, 2147483648.0 is refused while 2147483647.0 and -2147483648.0 are the last
// values that fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonIntegerRange,
    ::testing::Values(RangeCase{R"({"s":9.223372036854775808e18})", {-1, 1, -1}},
                      RangeCase{R"({"s":-9.223372036854775808e18})", {INT64_MIN, 1, -1}},
                      RangeCase{R"({"s":-9.3e18})", {-1, 1, -1}},
                      RangeCase{R"({"u":1.8446744073709551616e19})", {-1, 1, -1}},
                      RangeCase{R"({"u":9.223372036854775808e18})", {-1, 1ULL << 63, -1}},
                      RangeCase{R"({"u":-1.0})", {-1, 1, -1}}, RangeCase{R"({"n":2147483648.0})", {-1, 1, -1}},
                      RangeCase{R"({"n":2147483647.0,"s":4e18})", {4000000000000000000, 1, INT32_MAX}},
                      RangeCase{R"({"n":-2147483648.0})", {-1, 1, INT32_MIN}}));

TEST(JsonSerializerTest, BadElementsOfAListAreSkipped) {
    LogCapture log;
    const auto store = JsonSerializer::Deserialize<Store>(R"({"records":[{"day":1},"junk",{"day":3}]})", "store");
    ASSERT_TRUE(store);
    ASSERT_EQ(store->records.size(), 2u);
    // The element at index 2 of the JSON moves up to index 1 once "junk" is dropped, while the
    // message below still counts by the position in the JSON.
    EXPECT_EQ(store->records[1].day, 3);
    EXPECT_EQ(store->version, 1);
    EXPECT_TRUE(log.Contains("JSON value at records[1] is not an object"));

    // The number 1 is not taken for true, so "on" stays false. In the list, "x" is no number and
    // 1e300 is beyond the range of float, which leaves 1 and 2.5.
    const auto flags = JsonSerializer::Deserialize<Flags>(R"({"on":1,"values":[1,"x",2.5,1e300]})", "flags");
    ASSERT_TRUE(flags);
    EXPECT_FALSE(flags->on);
    EXPECT_EQ(flags->values, (std::vector<float>{1.0f, 2.5f}));
}

TEST(JsonSerializerTest, InvalidUtf8IsReplacedWhenWriting) {
    Reading r;
    // \xC3 announces a two-byte character, but \x28 is a plain "(" and cannot continue it, so only
    // \xC3 is replaced and the bracket survives. \xFF never occurs in UTF-8. Each bad byte comes
    // back as EF BF BD, the replacement character U+FFFD.
    r.text = "ok \xC3\x28 \xFF end";
    std::string text;
    EXPECT_NO_THROW(text = JsonSerializer::Serialize(r));
    const auto back = JsonSerializer::Deserialize<Reading>(text, "reading");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, "ok \xEF\xBF\xBD( \xEF\xBF\xBD end");
}

TEST(JsonSerializerTest, TextsThatAreNoRecordGiveNothing) {
    // Well-formed JSON, so only the limit of 64 levels can turn it away.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Puts 80 arrays inside a member of an otherwise good record: the limit must refuse the whole
    // text, not merely drop that member as a value of the wrong kind.
    const std::string nestedRecord =
        R"({"version":1,"records":[{"text":)" + std::string(80, '[') + std::string(80, ']') + "}]}";
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"", "store is not valid JSON"},
        {"{\"version\":1", "store is not valid JSON"},
        {"[1,2]", "JSON value at the top is not an object"},
        {deep, "store nests deeper than 64 levels and is not read"},
        {nestedRecord, "store nests deeper than 64 levels and is not read"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message left by an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(JsonSerializer::Deserialize<Store>(c.text, "store")) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}
