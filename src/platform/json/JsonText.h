#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// JSON documents keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// Reading and writing JSON text without throwing.
class JsonText {
public:
    // Deeper nesting than this is rejected: no record of ours comes near it, and a hostile
    // text must not exhaust anything.
    static constexpr int MaxDepth = 64;

    // The document, or nothing (with a log line naming what) when the text is not valid JSON
    // or nests deeper than MaxDepth.
    static std::optional<Json> Parse(std::string_view text, std::string_view what);
    // Whether brackets outside strings nest deeper than MaxDepth; for readers of their own.
    static bool NestsTooDeep(std::string_view text);
    // Compact text, no spaces or line breaks. Invalid UTF-8 in strings is replaced by U+FFFD
    // instead of throwing; non-finite numbers are written as null.
    static std::string Dump(const Json& json);
};

} // namespace Platform
