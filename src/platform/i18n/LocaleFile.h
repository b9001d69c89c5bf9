#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// One language's file: {"name": "Polski", "tables": {"Table": {"Entry": "text", ...}, ...}}.
class LocaleFile {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // The file's contents, or nothing (with a log line) when it is not such an object. Entries
    // that are not strings are left out with a log line; a missing name falls back to the code.
    static std::optional<LocaleFile> Parse(std::string_view text, std::string_view code);

    const std::string& Name() const { return name; }
    const std::string* Find(std::string_view table, std::string_view entry) const;
    const std::map<std::string, Table, std::less<>>& Tables() const { return tables; }

private:
    std::string name;
    std::map<std::string, Table, std::less<>> tables;
};

} // namespace Platform
