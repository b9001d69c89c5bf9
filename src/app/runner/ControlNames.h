#pragma once

#include <map>
#include <string>

namespace App {

// The names that scripts give the app's controls, each with the name of the scene object a
// touch goes to. A contract with outside tools: names are only ever added.
const std::map<std::string, std::string, std::less<>>& ControlNames();

} // namespace App
