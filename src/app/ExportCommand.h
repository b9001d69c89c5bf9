#pragma once

#include "app/runner/Options.h"

namespace App {

// spirit-level --export FILE: writes the saved readings of options.dataDir's store as CSV, or as
// the stored JSON when FILE ends in ".json", to FILE ("-": standard output). Returns the exit
// status: 0 when written, 1 when the file could not be written.
int ExportRecords(const Options& options);

} // namespace App
