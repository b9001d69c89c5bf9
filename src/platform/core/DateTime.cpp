/*
 * Fills DateTime from a moment or from text: Local and Utc differ only in the C call and share one
 * conversion, while Parse works on a scratch value, so a failure leaves out untouched.
 */
#include "platform/core/DateTime.h"

#include <cstdio>

namespace Platform {

namespace {

DateTime FromBrokenDown(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

} // namespace

DateTime DateTime::Local(std::time_t moment) {
    std::tm tm{};
    localtime_r(&moment, &tm);
    return FromBrokenDown(tm);
}

DateTime DateTime::Utc(std::time_t moment) {
    std::tm tm{};
    gmtime_r(&moment, &tm);
    return FromBrokenDown(tm);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    DateTime d;
    int consumed = 0;
    // %n is not counted in sscanf's result, hence 5. "2024-05-01T9:30 " has 16 characters but is
    // consumed only to 15, so it fails.
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute, &consumed) !=
            5 ||
        consumed != 16) {
        return false;
    }
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 || d.hour < 0 ||
        d.minute < 0) {
        return false;
    }
    out = d;
    return true;
}

} // namespace Platform
