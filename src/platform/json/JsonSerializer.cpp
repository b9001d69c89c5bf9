/*
 * Writes numbers and strings as JSON text and logs rejected values. The Append functions serve
 * AppendText, which writes straight to the output, while ShortestWidened serves Write, which
 * builds a document first. Both routes should give the same text, so a change of number format in
 * one needs its match in the other.
 */
#include "platform/json/JsonSerializer.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/json/ShortestNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Platform {

double JsonSerializer::ShortestWidened(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // WriteShortest returns the end of what it wrote; the terminator goes there because strtod
    // reads up to one.
    char text[32];
    *WriteShortest(text, text + sizeof text, value) = '\0';
    return std::strtod(text, nullptr);
}

void JsonSerializer::AppendInteger(std::string& out, long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Non-finite numbers have no JSON form: null, as the document writer gives. A negative zero
// keeps its point, which a reader needs to see it as a float: "-0" reads as the integer 0.
void JsonSerializer::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Negative zero compares equal to 0.0f, so the sign bit has to tell them apart.
    if (value == 0.0f && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char text[32];
    out.append(text, WriteShortest(text, text + sizeof text, value));
}

// Kept apart from AppendFloat because the shortest form depends on the type: 0.1f widened to a
// double would come out as 0.10000000149011612.
void JsonSerializer::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char text[32];
    out.append(text, WriteShortest(text, text + sizeof text, value));
}

void JsonSerializer::AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    // Sanitize keeps control characters, which leaves them for the switch below to escape.
    const Utf8::Sanitized clean = Utf8::Sanitize(text);
    out += '"';
    for (const char c : clean.text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters in the u < 0x20 test.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// The result is false in every case, so a reader can log and fail in one return statement.
bool JsonSerializer::Reject(const JsonPath& path, std::string_view expected) {
    const std::string where = path.Text();
    Log::Warning("JSON value at " + (where.empty() ? std::string("the top") : where) + " is not " +
                 std::string(expected) + "; the value is left as it was");
    return false;
}

} // namespace Platform
