#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace App {

class ActionPlayer;

// The controls a finger can reach now, as a screen reader is to know them: each with its
// script name, its name in the app's language (the words it shows, or the "Controls" table's
// entry for an icon), its role ("button", "switch", "slider" or "textbox") and, for a switch,
// whether it is on, for a slider its value and range. In reading order.
nlohmann::json DescribeControls(Platform::Engine& engine, const ActionPlayer& player);

} // namespace App
