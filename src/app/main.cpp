/*
 * Parses the command line, ends at once with the parser's status if it gives one, otherwise runs
 * one mode: export before headless, the native app last.
 */
#include "app/ExportCommand.h"
#include "app/NativeApp.h"
#include "app/runner/HeadlessRunner.h"
#include "app/runner/Options.h"

int main(int argc, char** argv) {
    App::Options options;
    if (const auto status = App::ParseCommandLine(argc, argv, options)) {
        return *status;
    }
    if (options.exportFile) {
        return App::ExportRecords(options);
    }
    if (options.headless) {
        return App::HeadlessRunner(options).Run();
    }
    return App::NativeApp(options).Run();
}
