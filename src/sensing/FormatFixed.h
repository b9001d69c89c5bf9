#pragma once

#include <string>

// Fixed-point text of a finite, non-negative value with `decimals` digits after the point. The
// value is first taken to its nearest decimal of 7 significant digits, and that decimal is then
// rounded half away from zero, so 0.35f (0.34999999…) gives "0.4" with one decimal. No sign,
// no group separators, at least one digit before the point, which is always '.'.
std::string FormatFixed(float value, int decimals);
