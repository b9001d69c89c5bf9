#pragma once

#include <string>
#include <string_view>
#include <vector>

// The number formats the settings offer and the descriptions shown for them, in display order:
// "F0" "1", "F1" "0.1", "F2" "0.01".
class Format {
public:
    Format() = delete;

    // A new list of the descriptions in table order.
    static std::vector<std::string> Descriptions();
    // The first format whose description equals desc exactly; "" when none does.
    static std::string DescriptionToFormat(std::string_view desc);
    // The description of format; "" for a format the table does not have.
    static std::string FormatToDescription(std::string_view format);
};
