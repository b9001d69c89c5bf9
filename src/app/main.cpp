#include "app/HeadlessApp.h"
#include "app/runner/Options.h"

int main(int argc, char** argv) {
    App::Options options;
    if (const auto status = App::ParseCommandLine(argc, argv, options)) {
        return *status;
    }
    // The level screen is not built yet: both modes run the empty scene headless.
    return App::RunHeadless(options);
}
