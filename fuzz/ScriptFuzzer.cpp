/*
 * Parses the input as a script and checks the time of each action and the acceleration of each
 * pose. A refused script must come with an error text.
 */
#include "FuzzSupport.h"

#include "app/runner/Script.h"
#include "platform/core/AccelerationSample.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto script = App::Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        Fuzz::Check(!error.empty(), "a refused script says why");
        return 0;
    }
    for (const App::ScriptAction& action : script->actions) {
        Fuzz::Check(std::isfinite(action.time) && action.time >= 0, "action times are finite");
        // The pose is checked only for actions of the Pose kind.
        if (action.kind == App::ScriptAction::Kind::Pose) {
            Fuzz::Check(Platform::IsPlausibleAcceleration(action.pose), "script poses are plausible");
        }
    }
    return 0;
}
