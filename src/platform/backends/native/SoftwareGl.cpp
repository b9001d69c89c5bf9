#include "platform/backends/native/SoftwareGl.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <cstdlib>
#include <strings.h>
#include <system_error>

namespace Platform {

namespace {

// Mesa's reading of a boolean variable: these spellings are true, anything else is not.
bool MesaTrue(const std::string& value) {
    return value == "1" || strcasecmp(value.c_str(), "true") == 0 || strcasecmp(value.c_str(), "y") == 0 ||
           strcasecmp(value.c_str(), "yes") == 0;
}

// Mesa renders on a GPU under X11 only through the server's DRI3 or DRI2; NVIDIA's driver
// through its own GLX. A server with none of them (Xvfb, Xvnc, an unaccelerated Xorg) leaves
// Mesa's software rasteriser.
std::optional<bool> X11DirectRendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsSoftwareGlRenderer(std::string_view glRenderer) {
    // Mesa's older swrast driver calls itself "Software Rasterizer".
    constexpr std::array<std::string_view, 4> software{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
    for (const std::string_view name : software) {
        if (glRenderer.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> SoftwareGlReason(const GlHints& hints) {
    if (MesaTrue(hints.alwaysSoftware)) {
        return "LIBGL_ALWAYS_SOFTWARE is set";
    }
    if (!hints.gpuDevice) {
        return "no GPU device";
    }
    if (hints.x11DirectRendering == false) {
        return "the X server offers no direct rendering";
    }
    return std::nullopt;
}

bool HasGpuDevice(const std::filesystem::path& dev) {
    std::error_code error;
    if (std::filesystem::exists(dev / "nvidiactl", error)) {
        return true;
    }
    for (std::filesystem::directory_iterator entry(dev / "dri", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

GlHints ProbeGlHints(SDL_Window* window) {
    const char* alwaysSoftware = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return {alwaysSoftware ? alwaysSoftware : "", HasGpuDevice("/dev"), X11DirectRendering(window)};
}

} // namespace Platform
