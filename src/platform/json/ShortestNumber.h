#pragma once

namespace Platform {

// Writes the fewest decimal digits that read back as exactly value (no terminator) into
// [first, last), which must hold 32 characters, and returns the end. Finite values only. The
// point is always '.', whatever the C locale.
char* WriteShortest(char* first, char* last, float value);
char* WriteShortest(char* first, char* last, double value);

// The same by printf and strtod, for a standard library without floating-point to_chars (the
// web toolchain's); WriteShortest uses it there.
char* WriteShortestByPrintf(char* first, char* last, float value);
char* WriteShortestByPrintf(char* first, char* last, double value);

} // namespace Platform
