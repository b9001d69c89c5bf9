#include "app/HeadlessApp.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"spirit-level: a bubble level"};
    bool headless = false;
    App::HeadlessOptions options;
    cli.add_flag("--headless", headless, "Run without a window");
    cli.add_option("--fps", options.fps, "Frames per second of simulated time")->check(CLI::PositiveNumber);
    cli.add_option("--duration", options.durationSeconds, "Seconds of simulated time to run")
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // The level screen is not built yet: both modes run the empty scene headless.
    return App::RunHeadless(options);
}
