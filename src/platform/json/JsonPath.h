#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Where a value sits in a document ("records[2].var1"; empty for the document itself), spelt
// out only when a message needs it.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view member; // empty for an array element
    int index = -1;

    JsonPath Member(std::string_view name) const { return JsonPath{this, name, -1}; }
    JsonPath Element(int i) const { return JsonPath{this, {}, i}; }
    std::string Text() const;
};

} // namespace Platform
