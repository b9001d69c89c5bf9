#include "app/HeadlessApp.h"
#include "app/NativeApp.h"
#include "app/runner/Options.h"

int main(int argc, char** argv) {
    App::Options options;
    if (const auto status = App::ParseCommandLine(argc, argv, options)) {
        return *status;
    }
    // The level screen is not built yet: without a demo both modes run the empty scene headless.
    if (!options.headless && !options.demo.empty()) {
        return App::RunNative(options);
    }
    return App::RunHeadless(options);
}
