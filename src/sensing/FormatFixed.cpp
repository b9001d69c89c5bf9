#include "sensing/FormatFixed.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 7;

struct Decimal {
    std::string digits; // kSignificantDigits of them, the first one non-zero unless the value is 0
    int exponent = 0;   // value = d.ddd… × 10^exponent
};

// printf's %e conversion is exact in glibc and in musl (the web build's libc), whose libc++ has
// no floating-point std::to_chars. The decimal point is the locale's, so only digits are taken.
Decimal ToDecimal(float value) {
    char buf[32];
    const int length = std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, static_cast<double>(value));
    const std::string_view text(buf, static_cast<size_t>(length)); // d.dddddde±xx
    const size_t e = text.find('e');
    Decimal d;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            d.digits += c;
        }
    }
    const size_t exponentStart = text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), d.exponent);
    return d;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of value × 10^decimals rounded half away from zero to an integer.
std::string ScaledInteger(const Decimal& d, int decimals) {
    const int shift = d.exponent - (kSignificantDigits - 1) + decimals;
    std::string digits = d.digits;
    if (shift >= 0) {
        return digits.append(static_cast<size_t>(shift), '0');
    }
    const size_t drop = static_cast<size_t>(-shift);
    if (digits.size() < drop + 1) {
        digits.insert(0, drop + 1 - digits.size(), '0');
    }
    const char first = digits[digits.size() - drop];
    digits.resize(digits.size() - drop);
    if (first >= '5') {
        Increment(digits);
    }
    return digits;
}

} // namespace

std::string FormatFixed(float value, int decimals) {
    std::string digits = ScaledInteger(ToDecimal(value), decimals);
    const size_t firstNonZero = digits.find_first_not_of('0');
    digits.erase(0, firstNonZero == std::string::npos ? digits.size() : firstNonZero);
    const size_t width = static_cast<size_t>(decimals) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    return digits;
}
