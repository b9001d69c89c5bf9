#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Platform {
class Engine;
class GameObject;
} // namespace Platform

namespace App {

// A control of the clipboard card that shows the record at list index N (0 the newest):
// "recordRemove.N", its bin, or "recordShare.N", its copy control.
struct RecordControl {
    enum class Kind { Remove, Share };
    Kind kind = Kind::Remove;
    int index = 0;
};

// The control a name stands for, or nothing for any other name.
std::optional<RecordControl> ParseRecordControl(std::string_view name);
// That control while its card is shown, else null.
Platform::GameObject* FindRecordControl(const Platform::Engine& engine, const RecordControl& control);
// The list indices that have an active clipboard card, ascending.
nlohmann::json DisplayedCards(const Platform::Engine& engine);

} // namespace App
