/*
 * Spells a path by recursing through its parents, which must still be alive: "records", then
 * "records[2]", then "records[2].var1".
 */
#include "platform/json/JsonPath.h"

namespace Platform {

std::string JsonPath::Text() const {
    const std::string above = parent ? parent->Text() : std::string();
    if (index >= 0) {
        return above + "[" + std::to_string(index) + "]";
    }
    if (member.empty()) {
        return above;
    }
    return above.empty() ? std::string(member) : above + "." + std::string(member);
}

} // namespace Platform
