/*
 * Cuts the input into an argument list, hands it to the command line parser as main would, and
 * checks the ranges of the options whenever the call returns false or nothing.
 */
#include "FuzzSupport.h"

#include "app/runner/Options.h"

#include <cmath>
#include <string>
#include <vector>

// Arguments separated by NUL bytes, after the program name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"spirit-level"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    // The last argument needs no NUL: "a", NUL, "b" gives two arguments, and an empty input gives
    // one empty argument.
    args.push_back(current);
    // Pointers are taken only once args is complete, because a growing vector moves its strings.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    App::Options options;
    if (!App::ParseCommandLine(static_cast<int>(args.size()), argv.data(), options)) {
        Fuzz::Check(options.fps > 0 && options.width > 0 && options.height > 0, "sizes are positive");
        Fuzz::Check(std::isfinite(options.dpi) && options.dpi > 0, "the density is a positive number");
        Fuzz::Check(std::isfinite(options.rateHz) && options.rateHz > 0, "the rate is a positive number");
    }
    return 0;
}
