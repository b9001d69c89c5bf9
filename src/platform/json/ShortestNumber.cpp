/*
 * Turns a float or double into its shortest decimal text that reads back unchanged, through
 * to_chars where the library's feature macro announces it and otherwise by trial with snprintf, a
 * path that can also be called directly.
 */
#include "platform/json/ShortestNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace Platform {

namespace {

// printf with ever more digits until the text reads back as the same value.
template <typename T>
char* ByPrintf(char* first, char* last, T value) {
    const auto size = static_cast<size_t>(last - first);
    int length = 0;
    // max_digits10 digits (9 for float, 17 for double) are enough to identify a finite value; 0.1f
    // already stops at one digit, since "0.1" reads back equal.
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        length = std::snprintf(first, size, "%.*g", digits, static_cast<double>(value));
        const T back = std::is_same_v<T, float> ? static_cast<T>(std::strtof(first, nullptr))
                                                : static_cast<T>(std::strtod(first, nullptr));
        if (back == value) {
            break;
        }
    }
    char* end = first + std::clamp(length, 0, static_cast<int>(size) - 1);
    // snprintf and strtod follow the same C locale, so the comma may be replaced only after the
    // comparison.
    std::replace(first, end, ',', '.');
    return end;
}

template <typename T>
char* Shortest(char* first, char* last, T value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value).ptr;
#else
    return ByPrintf(first, last, value);
#endif
}

} // namespace

char* WriteShortest(char* first, char* last, float value) { return Shortest(first, last, value); }
char* WriteShortest(char* first, char* last, double value) { return Shortest(first, last, value); }
char* WriteShortestByPrintf(char* first, char* last, float value) { return ByPrintf(first, last, value); }
char* WriteShortestByPrintf(char* first, char* last, double value) { return ByPrintf(first, last, value); }

} // namespace Platform
