#pragma once

#include <string>

namespace Platform {

// A language the app ships: its code (the file name in assets/locales/, "en", "pl") and its
// configured name in its own language ("English", "Polski").
struct Locale {
    std::string code;
    std::string name;

    bool operator==(const Locale& o) const { return code == o.code; }
};

} // namespace Platform
