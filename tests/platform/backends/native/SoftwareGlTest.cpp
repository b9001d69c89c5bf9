#include "platform/backends/native/SoftwareGl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Platform {
namespace {

namespace fs = std::filesystem;

TEST(SoftwareGl, TellsSoftwareRasterisersFromGpusByTheirRendererName) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // The name must be judged with care: the AMD entry mentions LLVM just as llvmpipe does,
        // yet is a GPU. An empty name does not count as software.
        EXPECT_EQ(IsSoftwareGlRenderer(c.glRenderer), c.software) << c.glRenderer;
    }
}

// Only what surely means software skips the GL renderer; anything else leaves it to the GL
// renderer's name.
TEST(SoftwareGl, KnowsSoftwareWithoutAGlContextOnlyWhereTheHintsAreSure) {
    const struct {
        GlHints hints;
        bool software;
    } cases[] = {
        {{"", true, std::nullopt}, false}, {{"", true, true}, false},
        {{"", true, false}, true},                                    // Xvfb on a machine with a GPU
        {{"", false, std::nullopt}, true}, {{"", false, true}, true}, // a remote X server's DRI is no use here
        {{"1", true, true}, true},         {{"true", true, true}, true},
        {{"YES", true, true}, true},       {{"y", true, std::nullopt}, true},
        {{"0", true, true}, false},        {{"false", true, true}, false},
        {{"no", true, true}, false},       {{"2", true, true}, false}, // Mesa takes what it does not know as unset
    };
    for (const auto& c : cases) {
        // A reason means software and no reason means undecided or a GPU. In the table the fields
        // are the variable's value, whether a GPU device exists, and whether the X server offers
        // direct rendering, where nullopt means it is not known.
        const std::optional<std::string> reason = SoftwareGlReason(c.hints);
        EXPECT_EQ(reason.has_value(), c.software)
            << "LIBGL_ALWAYS_SOFTWARE=" << c.hints.alwaysSoftware << " gpu " << c.hints.gpuDevice << " x11 "
            << c.hints.x11DirectRendering.value_or(-1);
        // Without a reason the fallback text passes, so this really checks that a given reason is
        // never an empty string.
        EXPECT_NE(reason.value_or("a reason"), "");
    }
}

TEST(SoftwareGl, FindsAGpuDeviceByItsDrmNodeOrNvidiasControlDevice) {
    const struct {
        std::vector<std::string> files;
        bool gpu;
    } cases[] = {
        {{}, false},
        {{"dri/"}, false},
        {{"dri/by-path/"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidiactl"}, true},
        {{"null", "dri/by-path/"}, false},
    };
    for (const auto& c : cases) {
        const fs::path dev = fs::path(::testing::TempDir()) / "spirit-dev";
        // Clears what an interrupted earlier run may have left, which could otherwise make a case
        // find a GPU.
        fs::remove_all(dev);
        fs::create_directories(dev);
        for (const std::string& file : c.files) {
            // The parent of a path ending in a slash is the directory itself, so "dri/" creates
            // dri here, and "dri/card0" creates dri for the file written below.
            fs::create_directories((dev / file).parent_path());
            if (!file.ends_with('/')) {
                // An ordinary file with one byte stands in for the device node, so detection has
                // to go by the entry's name and not by its type.
                std::ofstream(dev / file).put('\n');
            }
        }
        EXPECT_EQ(HasGpuDevice(dev), c.gpu) << ::testing::PrintToString(c.files);
        fs::remove_all(dev);
    }
    // A directory that does not exist counts as no GPU and must not throw.
    EXPECT_FALSE(HasGpuDevice(fs::path(::testing::TempDir()) / "spirit-no-such-dev"));
}

TEST(SoftwareGl, ReadsMesasVariableFromTheEnvironment) {
    // The last argument replaces a value that is already set. The change holds for the whole
    // process until the variable is removed below.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    EXPECT_EQ(ProbeGlHints(nullptr).alwaysSoftware, "1");
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    EXPECT_EQ(ProbeGlHints(nullptr).alwaysSoftware, "");
    EXPECT_EQ(ProbeGlHints(nullptr).x11DirectRendering, std::nullopt); // no window, no X server asked
}

} // namespace
} // namespace Platform
