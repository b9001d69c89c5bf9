#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace App {

// "recordRemove.N": the remove control of the clipboard card that shows the record at list
// index N (0 the newest); the index, or nothing for any other name.
std::optional<int> RecordRemoveIndex(std::string_view control);
// That control while its card is shown, else null.
Platform::GameObject* RecordRemoveControl(const Platform::Engine& engine, int index);
// The list indices that have an active clipboard card, ascending.
nlohmann::json DisplayedCards(const Platform::Engine& engine);

} // namespace App
