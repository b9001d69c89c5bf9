#include "platform/json/JsonText.h"

#include "platform/core/Log.h"

namespace Platform {

std::optional<Json> JsonText::Parse(std::string_view text, std::string_view what) {
    bool tooDeep = false;
    // The parser itself keeps its stack on the heap; the limit keeps deep input out of the
    // document, whose other uses recurse.
    const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    // Without exceptions: the web build has none, and a failed parse is an ordinary outcome.
    Json json = Json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep) {
        Log::Warning(std::string(what) + " nests deeper than " + std::to_string(MaxDepth) + " levels and is not read");
        return std::nullopt;
    }
    if (json.is_discarded()) {
        Log::Warning(std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return json;
}

std::string JsonText::Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace Platform
