#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Platform {

// A reference to a localized text, set in the scene: an entry of a table, resolved by the
// LocalizationService for the selected locale, or for localeOverride (a locale code) when set.
struct LocalizedString {
    LocalizedString() = default;
    LocalizedString(std::string table_, std::string entry_) : table(std::move(table_)), entry(std::move(entry_)) {}

    std::string table;
    std::string entry;
    std::optional<std::string> localeOverride;

    bool IsEmpty() const { return table.empty() || entry.empty(); }
};

} // namespace Platform
