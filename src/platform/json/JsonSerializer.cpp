#include "platform/json/JsonSerializer.h"

#include "platform/core/Log.h"

namespace Platform {

bool JsonSerializer::Reject(const JsonPath& path, std::string_view expected) {
    const std::string where = path.Text();
    Log::Warning("JSON value at " + (where.empty() ? std::string("the top") : where) + " is not " +
                 std::string(expected) + "; the value is left as it was");
    return false;
}

} // namespace Platform
