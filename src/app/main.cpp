#include "app/HeadlessApp.h"
#include "app/NativeApp.h"

#include <CLI/CLI.hpp>

namespace {

// "T:FILE": a picture of the frame at T seconds of simulated time.
App::ScreenshotRequest ParseScreenshot(const std::string& spec) {
    const size_t colon = spec.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == spec.size()) {
        throw CLI::ValidationError("--screenshot", "expected T:FILE, got " + spec);
    }
    try {
        return {std::stod(spec.substr(0, colon)), spec.substr(colon + 1)};
    } catch (const std::exception&) {
        throw CLI::ValidationError("--screenshot", "not a time in seconds: " + spec.substr(0, colon));
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"spirit-level: a bubble level"};
    bool headless = false;
    App::HeadlessOptions options;
    std::vector<std::string> screenshots;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--fps", options.fps, "Frames per second of simulated time")->check(CLI::PositiveNumber);
    cli.add_option("--duration", options.durationSeconds, "Seconds of simulated time to run")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--demo", options.demo, "Show a demo scene instead of the app (render)");
    cli.add_option("--screenshot", screenshots, "T:FILE, with --headless: write the frame at T seconds as PNG");
    try {
        cli.parse(argc, argv);
        for (const std::string& spec : screenshots) {
            options.screenshots.push_back(ParseScreenshot(spec));
        }
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // The level screen is not built yet: without a demo both modes run the empty scene headless.
    if (!headless && !options.demo.empty()) {
        return App::RunNative({options.demo});
    }
    return App::RunHeadless(options);
}
