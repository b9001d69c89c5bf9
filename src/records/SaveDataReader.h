#pragma once

#include "platform/json/JsonText.h"
#include "records/SaveData.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Reads the stored list straight from its text, event by event, without a document in
// between: a list of 10,000 records loads several times faster. A member of the wrong kind
// keeps its default (an angle reads as none) with a log line, a null angle reads as NaN, and
// whatever the next write would not give back (a rejected value, an unknown or repeated member,
// a part left out, a cut) marks the text damaged. A text cut short keeps its whole records.
class SaveDataReader : public nlohmann::json_sax<Platform::Json> {
public:
    explicit SaveDataReader(SaveData& into) : data(into) {}

    // The top of the text was no object: nothing was read.
    bool NotAnObject() const { return notObject; }
    // A part of the list (the list itself, one of its elements) was left out.
    bool Damaged() const { return damaged; }

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override;

private:
    enum class Level { Root, Records, Record, Skipped };
    // One scalar of the text.
    struct Scalar {
        enum class Kind { Null, Bool, Integer, Unsigned, Float, String };
        explicit Scalar(Kind k, int64_t i = 0, uint64_t u = 0, double f = 0.0, std::string_view t = {})
            : kind(k), integer(i), unsignedInteger(u), number(f), text(t) {}
        Kind kind;
        int64_t integer;
        uint64_t unsignedInteger;
        double number;
        std::string_view text;
    };

    bool Value(const Scalar& value);
    bool Open(bool object);
    void Assign(const Scalar& value);
    bool IsMember() const;
    // The angle named by the member, rejected, reads as none.
    void NoAngle();
    template <typename V>
    bool Read(const Scalar& value, V& out);
    bool Whole(const Scalar& value, int& out);
    void Reject(std::string_view expected);

    SaveData& data;
    std::vector<Level> levels;
    std::string member; // the last key of the innermost object
    // The member names met so far in the root and in the record being read.
    std::vector<std::set<std::string>> seen;
    bool recordOpen = false;
    bool notObject = false;
    bool damaged = false;
};
