#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace Platform {
class Engine;
}

namespace App {

// One JSON object a line per frame: t, frame, the calibrated zeroed angles in degrees, the
// readouts' texts as drawn, and the layout index. Fields are only ever added, never renamed.
class Trace {
public:
    explicit Trace(const std::string& path);
    bool IsOpen() const { return out.is_open(); }
    void Write(const Platform::Engine& engine);
    // The line for the engine's present state, as Write writes it.
    static nlohmann::json Line(const Platform::Engine& engine);

private:
    std::ofstream out;
};

} // namespace App
