#include "app/runner/ControlNames.h"

namespace App {

const std::map<std::string, std::string, std::less<>>& ControlNames() {
    static const std::map<std::string, std::string, std::less<>> names{
        {"layoutButton", "layoutButton"}, {"layout", "layoutButton"},         {"menuButton", "menuButton"},
        {"exitButton", "exitButton"},     {"settingsClose", "settingsClose"},
    };
    return names;
}

} // namespace App
