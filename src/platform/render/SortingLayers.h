#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The named sorting layers in drawing order, first drawn first. Starts as just "Default".
class SortingLayers {
public:
    SortingLayers() : names{std::string(DefaultLayer)} {}

    // Replaces the table; duplicates after the first are dropped.
    void Set(std::vector<std::string> namesInOrder);
    const std::vector<std::string>& Names() const { return names; }
    // The layer's place in the drawing order. An unknown name draws with "Default" (or the
    // first layer when there is none) and is reported once.
    int Order(std::string_view name);

    static constexpr std::string_view DefaultLayer = "Default";

private:
    std::vector<std::string> names;
    std::set<std::string, std::less<>> reported;
};

} // namespace Platform
