#pragma once

#include "platform/core/FileSharing.h"

namespace Platform {

// Shared files in the browser: the phone's share sheet where it takes files (the Web Share API),
// otherwise a download.
class WebFileSharing : public FileSharing {
public:
    ShareOutcome Share(const SharedFile& file) override;
};

} // namespace Platform
