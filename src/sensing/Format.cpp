/*
 * Translates number formats to descriptions and back by searching one table from the front, so a
 * pair added there reaches the list and both lookups.
 */
#include "sensing/Format.h"

#include <array>
#include <utility>

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// The size is written out, so a fourth pair needs it raised to 4. Keep descriptions distinct, or
// the reverse lookup finds only the first.
constexpr std::array<Entry, 3> FormatDescriptions{{{"F0", "1"}, {"F1", "0.1"}, {"F2", "0.01"}}};

} // namespace

std::vector<std::string> Format::Descriptions() {
    std::vector<std::string> out;
    for (const auto& [format, description] : FormatDescriptions) {
        out.emplace_back(description);
    }
    return out;
}

std::string Format::DescriptionToFormat(std::string_view desc) {
    for (const auto& [format, description] : FormatDescriptions) {
        if (description == desc) {
            return std::string(format);
        }
    }
    return {};
}

std::string Format::FormatToDescription(std::string_view format) {
    for (const auto& [key, description] : FormatDescriptions) {
        if (key == format) {
            return std::string(description);
        }
    }
    return {};
}
