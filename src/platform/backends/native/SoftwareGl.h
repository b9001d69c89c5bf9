#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Platform {

// Whether OpenGL runs in software here (Mesa's llvmpipe, softpipe or swrast). It then costs
// several times the CPU of SDL's own software renderer for the same frames, and making a GL
// context loads LLVM, about 150 ms of start-up: so the window asks what it can learn without one
// first, and the GL renderer's name only where that leaves it open.

// Whether a GL_RENDERER string names a software rasteriser.
bool IsSoftwareGlRenderer(std::string_view glRenderer);

// What the system tells of its OpenGL without loading a driver.
struct GlHints {
    // LIBGL_ALWAYS_SOFTWARE as set (empty when not).
    std::string alwaysSoftware;
    // A GPU device: a DRM node under /dev/dri or NVIDIA's control device.
    bool gpuDevice = true;
    // On X11, whether the server offers direct rendering (DRI2, DRI3 or NVIDIA's GLX); unset
    // elsewhere.
    std::optional<bool> x11DirectRendering;
};

// Why OpenGL surely runs in software, or nothing where it may run on a GPU.
std::optional<std::string> SoftwareGlReason(const GlHints& hints);

// Whether the device folder `dev` (/dev) holds a GPU device.
bool HasGpuDevice(const std::filesystem::path& dev);

// The hints for this process and the window's display.
GlHints ProbeGlHints(SDL_Window* window);

} // namespace Platform
