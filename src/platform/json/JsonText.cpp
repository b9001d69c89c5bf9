#include "platform/json/JsonText.h"

#include "platform/core/Log.h"

namespace Platform {

namespace {

// Whether brackets outside strings nest deeper than limit. A scan of its own: the parser's
// callback, which could count them too, makes parsing long arrays quadratic.
bool NestsDeeper(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string_view what) {
    // Deep input stays out of the document, whose other uses recurse.
    if (NestsTooDeep(text)) {
        Log::Warning(std::string(what) + " nests deeper than " + std::to_string(MaxDepth) + " levels and is not read");
        return std::nullopt;
    }
    // Without exceptions: the web build has them switched off.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        Log::Warning(std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return json;
}

bool JsonText::NestsTooDeep(std::string_view text) { return NestsDeeper(text, MaxDepth); }

std::string JsonText::Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace Platform
