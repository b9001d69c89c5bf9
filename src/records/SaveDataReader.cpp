/*
 * Rebuilds a SaveData from parser events, keeping what it can use. The stack in levels says which
 * container is open and member holds the last key; together they decide in Value where a scalar
 * goes and in Open what a new container means. A container with no place in the list is pushed as
 * Skipped, and everything beneath it is passed over. Scalars of a record go through Assign, which
 * finds the field by name, to Read, which converts by the field's type. A callback returns true to
 * go on parsing, even after a rejected value, and false to stop.
 */
#include "records/SaveDataReader.h"

#include "platform/core/Log.h"

#include <cmath>
#include <limits>

bool SaveDataReader::null() { return Value(Scalar{Scalar::Kind::Null}); }
// A boolean travels in the integer slot as 1 or 0, and Read turns it back.
bool SaveDataReader::boolean(bool value) { return Value(Scalar{Scalar::Kind::Bool, value ? 1 : 0}); }
bool SaveDataReader::number_integer(number_integer_t value) { return Value(Scalar{Scalar::Kind::Integer, value}); }
bool SaveDataReader::number_unsigned(number_unsigned_t value) {
    return Value(Scalar{Scalar::Kind::Unsigned, 0, value});
}
bool SaveDataReader::number_float(number_float_t value, const string_t&) {
    return Value(Scalar{Scalar::Kind::Float, 0, 0, value});
}
// The scalar only views the parser's string, so it must be used up within this call; Read makes
// the copy that the record keeps.
bool SaveDataReader::string(string_t& value) { return Value(Scalar{Scalar::Kind::String, 0, 0, 0.0, value}); }
bool SaveDataReader::binary(binary_t&) { return Value(Scalar{Scalar::Kind::Null}); }

bool SaveDataReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    Platform::Log::Warning(std::string("The saved readings are not valid JSON: ") + error.what());
    damaged = true;
    // A list cut short keeps every record that was whole before the cut.
    if (recordOpen) {
        // The last record is still being filled here, so it is dropped: in a list cut after
        // [{…},{"held":true the first record stays and the second goes.
        data.records.pop_back();
    }
    return false;
}

bool SaveDataReader::key(string_t& value) {
    member = value;
    if (levels.back() != Level::Root && levels.back() != Level::Record) {
        return true;
    }
    // A member the reader does not know, or one given twice, would be lost at the next write.
    std::set<std::string>& names = seen[levels.size() - 1];
    const bool known = levels.back() == Level::Record ? IsMember() : member == "version" || member == "records";
    // An unknown name is not entered in the set, so it is logged as unknown each time. A repeated
    // member is still read: for a field of a record, the later valid value replaces the earlier
    // one.
    if (!known || !names.insert(member).second) {
        Platform::Log::Warning("The saved readings hold " + std::string(known ? "a repeated" : "an unknown") +
                               " member \"" + member + "\"");
        damaged = true;
    }
    return true;
}

bool SaveDataReader::start_object(std::size_t) { return Open(true); }
bool SaveDataReader::start_array(std::size_t) { return Open(false); }

bool SaveDataReader::end_object() {
    // Only the end of the record itself closes it; the end of an object nested in a skipped part
    // leaves it open. This has to look at the level before it is popped.
    recordOpen = recordOpen && levels.back() != Level::Record;
    levels.pop_back();
    return true;
}

bool SaveDataReader::end_array() {
    levels.pop_back();
    return true;
}

// Where a new container goes: the root, the record list, a record, or nowhere.
bool SaveDataReader::Open(bool object) {
    if (levels.empty()) {
        // The first container is the top of the text. An array there sets notObject, and returning
        // false stops the parse.
        notObject = !object;
        levels.push_back(object ? Level::Root : Level::Skipped);
        seen.resize(1);
        return object;
    }
    Level next = Level::Skipped;
    switch (levels.back()) {
    case Level::Root:
        if (member == "records") {
            damaged = damaged || object;
            next = object ? Level::Skipped : Level::Records;
        }
        break;
    case Level::Records:
        if (object) {
            // The record enters the list with its defaults and is filled in place, so a member
            // absent from the text keeps its default and is not counted as damage.
            data.records.push_back(std::make_shared<MeasureRecord>());
            recordOpen = true;
            next = Level::Record;
        } else {
            damaged = true;
        }
        break;
    case Level::Record:
        if (IsMember()) {
            // A container stands where a field wants a scalar. Read never runs for it, so NoAngle
            // has to set an angle to NaN here.
            Reject("a single value");
            NoAngle();
        }
        break;
    case Level::Skipped:
        break;
    }
    // Skipped containers are pushed too, because each end event pops one level.
    levels.push_back(next);
    // Members are checked in the root and in each record.
    seen.resize(levels.size());
    // A second record opens at the same depth as the first and would otherwise find that one's
    // names and take its own members for repeats.
    seen.back().clear();
    return true;
}

bool SaveDataReader::Value(const Scalar& value) {
    // A scalar before any container is the whole text, such as a lone 5.
    if (levels.empty()) {
        notObject = true;
        return false;
    }
    switch (levels.back()) {
    case Level::Root:
        if (member == "version") {
            // Whole stands first so that it still runs, and stores the version, when damage was
            // already found.
            damaged = !Whole(value, data.version) || damaged;
        } else if (member == "records") {
            damaged = true;
        }
        break;
    case Level::Records:
        damaged = true;
        break;
    case Level::Record:
        Assign(value);
        break;
    case Level::Skipped:
        break;
    }
    return true;
}

void SaveDataReader::Assign(const Scalar& value) {
    MeasureRecord& record = *data.records.back();
    std::apply(
        [&](const auto&... field) {
            // The first field of that name takes the value; the rest are not looked at.
            static_cast<void>(((member == field.name && (Read(value, record.*(field.member)), true)) || ...));
        },
        MeasureRecord::Fields());
}

void SaveDataReader::NoAngle() {
    MeasureRecord& record = *data.records.back();
    std::apply(
        [&](const auto&... field) {
            // The type test is made at compile time, so fields other than float are left
            // untouched.
            const auto none = [&](auto& out) {
                if constexpr (std::is_same_v<std::decay_t<decltype(out)>, float>) {
                    out = std::numeric_limits<float>::quiet_NaN();
                }
            };
            static_cast<void>(((member == field.name && (none(record.*(field.member)), true)) || ...));
        },
        MeasureRecord::Fields());
}

bool SaveDataReader::IsMember() const {
    return std::apply([&](const auto&... field) { return ((member == field.name) || ...); }, MeasureRecord::Fields());
}

template <typename V>
bool SaveDataReader::Read(const Scalar& value, V& out) {
    using Kind = Scalar::Kind;
    if constexpr (std::is_same_v<V, float>) {
        // JSON has no NaN: an angle that was none was written as null.
        if (value.kind == Kind::Null) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        const double number = value.kind == Kind::Integer    ? static_cast<double>(value.integer)
                              : value.kind == Kind::Unsigned ? static_cast<double>(value.unsignedInteger)
                                                             : value.number;
        // A string or boolean leaves number at 0.0, so the kind has to be tested as well as the
        // size. The test for infinity follows the narrowing: 1e39 is finite as a double but
        // exceeds a float's largest value, about 3.4e38.
        if ((value.kind != Kind::Integer && value.kind != Kind::Unsigned && value.kind != Kind::Float) ||
            std::isinf(static_cast<float>(number))) {
            // Not a reading: shown as a dash, as an angle that was none.
            out = std::numeric_limits<float>::quiet_NaN();
            Reject("a number in range");
            return false;
        }
        out = static_cast<float>(number);
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (value.kind != Kind::Bool) {
            Reject("true or false");
            return false;
        }
        out = value.integer != 0;
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (value.kind != Kind::String) {
            Reject("a string");
            return false;
        }
        out = std::string(value.text);
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        // An enum is stored as its number and has to pass the same checks as an int before the
        // cast.
        int raw = 0;
        if (!Whole(value, raw)) {
            return false;
        }
        out = static_cast<V>(raw);
        return true;
    } else {
        return Whole(value, out);
    }
}

bool SaveDataReader::Whole(const Scalar& value, int& out) {
    using Kind = Scalar::Kind;
    double number = 0.0;
    switch (value.kind) {
    case Kind::Integer:
        number = static_cast<double>(value.integer);
        break;
    case Kind::Unsigned:
        number = static_cast<double>(value.unsignedInteger);
        break;
    case Kind::Float:
        number = value.number; // 5.0 and 5e0 are whole numbers too
        break;
    default:
        Reject("a number");
        return false;
    }
    // The checks are made on the double, because casting a number outside int's range is
    // undefined. 2.5 fails the first test, 3000000000 the last, and NaN the first, as it is
    // unequal to itself.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::lowest() ||
        number > std::numeric_limits<int>::max()) {
        Reject("a whole number in range");
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

// The log line names the current member, so this has to run before the next key arrives.
void SaveDataReader::Reject(std::string_view expected) {
    damaged = true;
    Platform::Log::Warning("A saved reading's \"" + member + "\" is not " + std::string(expected) +
                           "; it keeps its default");
}
