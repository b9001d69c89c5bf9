#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace App {

// One JSON object a line per frame: t, frame, the calibrated zeroed angles in degrees, the
// readouts' texts as drawn, the layout index, the screens, the settings and the links opened. Fields are only ever
// added, never renamed.
class Trace {
public:
    explicit Trace(const std::string& path);
    bool IsOpen() const { return out.is_open(); }
    // opened: the links the app asked to open in this frame.
    void Write(const Platform::Engine& engine, const std::vector<std::string>& opened = {});
    // The line for the engine's present state, as Write writes it.
    static nlohmann::json Line(const Platform::Engine& engine, const std::vector<std::string>& opened = {});

private:
    std::ofstream out;
};

} // namespace App
