#pragma once

#include <ctime>
#include <string>

namespace Platform {

// A calendar date and time of day to the minute.
struct DateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;  // 0 to 23
    int minute = 0;

    // The C library's broken-down time of a moment, in the process's time zone or in UTC.
    static DateTime Local(std::time_t moment);
    static DateTime Utc(std::time_t moment);
    // "YYYY-MM-DDTHH:MM", as the headless runner's --clock takes it; nothing else parses.
    static bool Parse(const std::string& text, DateTime& out);

    bool operator==(const DateTime&) const = default;
};

} // namespace Platform
