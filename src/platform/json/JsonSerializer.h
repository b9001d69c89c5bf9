#pragma once

#include "platform/json/JsonPath.h"
#include "platform/json/JsonText.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Platform {

// One member of a record as JSON sees it: `JsonField{"var1", &MeasureRecord::var1}`.
template <typename Owner, typename Member>
struct JsonField {
    const char* name;
    Member Owner::*member;
};
// Spelled out: clang 14 (the web toolchain's) deduces no aggregate's arguments by itself.
template <typename Owner, typename Member>
JsonField(const char*, Member Owner::*) -> JsonField<Owner, Member>;

// A plain record lists its members, in declaration order, in a static Fields() returning a
// tuple of JsonFields.
template <typename T>
concept JsonRecord = requires {
    std::tuple_size<decltype(T::Fields())>::value;
};

// Plain records to and from JSON: members by name in the order of Fields(), lists as arrays,
// enumerations as integers, floats in their shortest decimal form (which reads back to the same float).
// Reading ignores unknown members and keeps the current value of a missing one; a member of
// the wrong kind, or a null number (written from NaN or infinity), keeps it too, with a log line.
class JsonSerializer {
public:
    template <JsonRecord T>
    static Json ToJson(const T& record) {
        return Write(record);
    }
    template <JsonRecord T>
    static std::string Serialize(const T& record) {
        return JsonText::Dump(Write(record));
    }
    // The same text as Serialize, appended to out without building a document first: for long
    // lists, several times faster.
    template <typename V>
    static void AppendText(std::string& out, const V& value) {
        if constexpr (JsonRecord<V>) {
            out += '{';
            bool first = true;
            std::apply(
                [&](const auto&... field) {
                    ((out += first ? "\"" : ",\"", first = false, out += field.name,
                      out += "\":", AppendText(out, value.*(field.member))),
                     ...);
                },
                V::Fields());
            out += '}';
        } else if constexpr (IsVector<V>::value) {
            out += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                out += i ? "," : "";
                AppendText(out, value[i]);
            }
            out += ']';
        } else if constexpr (std::is_enum_v<V>) {
            AppendInteger(out, static_cast<long long>(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<V>) {
            AppendInteger(out, static_cast<long long>(value));
        } else if constexpr (std::is_same_v<V, float>) {
            AppendFloat(out, value);
        } else if constexpr (std::is_floating_point_v<V>) {
            AppendDouble(out, static_cast<double>(value));
        } else {
            AppendString(out, value);
        }
    }

    // Reads the members json has into record; false when json is not an object.
    template <JsonRecord T>
    static bool FromJson(const Json& json, T& record) {
        return Read(json, record, JsonPath{});
    }
    // A record made with T's default constructor and then read; nothing when the text is not a
    // JSON object.
    template <JsonRecord T>
    static std::optional<T> Deserialize(std::string_view text, std::string_view what) {
        std::optional<Json> json = JsonText::Parse(text, what);
        if (!json) {
            return std::nullopt;
        }
        T record{};
        if (!Read(*json, record, JsonPath{})) {
            return std::nullopt;
        }
        return record;
    }

private:
    template <typename V>
    static Json Write(const V& value) {
        if constexpr (JsonRecord<V>) {
            Json object = Json::object();
            std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*(field.member))), ...); },
                       V::Fields());
            return object;
        } else if constexpr (std::is_enum_v<V>) {
            return Json(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::is_same_v<V, float>) {
            return Json(ShortestWidened(value));
        } else if constexpr (std::is_floating_point_v<V>) {
            return Json(static_cast<double>(value));
        } else if constexpr (IsVector<V>::value) {
            Json array = Json::array();
            for (const auto& element : value) {
                array.push_back(Write(element));
            }
            return array;
        } else {
            return Json(value);
        }
    }

    template <typename V>
    static bool Read(const Json& json, V& out, const JsonPath& path) {
        if constexpr (JsonRecord<V>) {
            if (!json.is_object()) {
                return Reject(path, "an object");
            }
            std::apply([&](const auto&... field) { (ReadMember(json, field.name, out.*(field.member), path), ...); },
                       V::Fields());
            return true;
        } else if constexpr (IsVector<V>::value) {
            return ReadArray(json, out, path);
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> raw{};
            if (!ReadInteger(json, raw, path)) {
                return false;
            }
            out = static_cast<V>(raw);
            return true;
        } else if constexpr (std::is_same_v<V, bool>) {
            if (!json.is_boolean()) {
                return Reject(path, "true or false");
            }
            out = json.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<V>) {
            return ReadInteger(json, out, path);
        } else if constexpr (std::is_floating_point_v<V>) {
            return ReadFloat(json, out, path);
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!json.is_string()) {
                return Reject(path, "a string");
            }
            out = json.get<std::string>();
            return true;
        } else {
            static_assert(sizeof(V) == 0, "JsonSerializer cannot read this member type");
        }
    }

    template <typename V>
    static void ReadMember(const Json& object, const char* name, V& out, const JsonPath& path) {
        const auto it = object.find(name);
        if (it != object.end()) {
            Read(*it, out, path.Member(name));
        }
    }

    template <typename E>
    static bool ReadArray(const Json& json, std::vector<E>& out, const JsonPath& path) {
        if (!json.is_array()) {
            return Reject(path, "an array");
        }
        std::vector<E> elements;
        elements.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            E element{};
            if (Read(json[i], element, path.Element(static_cast<int>(i)))) {
                elements.push_back(std::move(element));
            }
        }
        out = std::move(elements);
        return true;
    }

    template <typename I>
    static bool ReadInteger(const Json& json, I& out, const JsonPath& path) {
        if (json.is_number_integer()) {
            if (!InRange<I>(json)) {
                return Reject(path, "a whole number in range");
            }
            out = json.get<I>();
            return true;
        }
        if (!json.is_number()) {
            return Reject(path, "a number");
        }
        // 5.0 and 5e0 are whole numbers too. The upper bound is 2^digits, exact in a double:
        // a 64-bit max rounds up to it when converted, so comparing with that would let it through.
        const double value = json.get<double>();
        const double end = std::ldexp(1.0, std::numeric_limits<I>::digits);
        if (std::trunc(value) != value || value < static_cast<double>(std::numeric_limits<I>::lowest()) ||
            value >= end) {
            return Reject(path, "a whole number in range");
        }
        out = static_cast<I>(value);
        return true;
    }

    template <typename I>
    static bool InRange(const Json& json) {
        if (json.is_number_unsigned()) {
            return json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
        }
        const int64_t v = json.get<int64_t>();
        if constexpr (std::is_signed_v<I>) {
            return v >= std::numeric_limits<I>::lowest() && v <= std::numeric_limits<I>::max();
        } else {
            return v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<I>::max();
        }
    }

    template <typename F>
    static bool ReadFloat(const Json& json, F& out, const JsonPath& path) {
        if (json.is_null()) {
            return Reject(path, "a number (null is written for a value that was not finite)");
        }
        if (!json.is_number()) {
            return Reject(path, "a number");
        }
        const double value = json.get<double>();
        if (std::isinf(static_cast<F>(value))) {
            return Reject(path, "a number in range");
        }
        out = static_cast<F>(value);
        return true;
    }

    // The double of the shortest decimal that reads back as value: the text stays short ("0.1",
    // not "0.10000000149011612") and still reads back to the same float.
    static double ShortestWidened(float value);
    static void AppendInteger(std::string& out, long long value);
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
    // Quoted and escaped as JSON; malformed UTF-8 becomes U+FFFD.
    static void AppendString(std::string& out, std::string_view text);
    // Logs that the value at path is not what was expected; the member keeps its value.
    static bool Reject(const JsonPath& path, std::string_view expected);

    template <typename V>
    struct IsVector : std::false_type {};
    template <typename E>
    struct IsVector<std::vector<E>> : std::true_type {};
};

} // namespace Platform
