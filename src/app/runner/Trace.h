#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Platform {
class Engine;
struct FeedbackRequest;
} // namespace Platform

namespace App {

// What the app asked of the device in one frame, as the backend took it.
struct FrameRequests {
    std::vector<std::string> opened;   // links
    std::vector<std::string> feedback; // "tone", "vibrate"
    std::vector<std::string> copied;   // texts put on the system clipboard
    std::vector<std::string> exported; // files written, by path

    // The frame's requests, taken from the engine.
    static FrameRequests Take(Platform::Engine& engine);
};

// One JSON object a line per frame: t, frame, the calibrated zeroed angles in degrees, the
// readouts' texts as drawn, the layout index, the screens, the settings, the links opened, the
// tones and vibrations asked for, the text copied and the file exported. Fields are only ever added, never renamed.
class Trace {
public:
    explicit Trace(const std::string& path);
    bool IsOpen() const { return out.is_open(); }
    // t: the frame's end in seconds; asked: what the app asked of the device in this frame.
    // Once a write has failed the rest are skipped.
    void Write(const Platform::Engine& engine, double t, const FrameRequests& asked = {});
    // Flushes what is buffered; false when any line could not be written.
    bool Finish();
    // The line for the engine's present state, as Write writes it.
    static nlohmann::json Line(const Platform::Engine& engine, const FrameRequests& asked = {});

private:
    std::ofstream out;
};

} // namespace App
