#pragma once

#include <memory>

namespace Platform {

enum class AsyncStatus { InProgress, Succeeded, Failed };

// Work that completes on a later frame, polled by whoever waits for it (a routine's WaitUntil).
// Copies share one state.
class AsyncOperation {
public:
    AsyncOperation() : status(std::make_shared<AsyncStatus>(AsyncStatus::InProgress)) {}

    AsyncStatus Status() const { return *status; }
    bool IsDone() const { return *status != AsyncStatus::InProgress; }
    bool Succeeded() const { return *status == AsyncStatus::Succeeded; }

    // For the producer: ends the operation. Only the first call counts.
    void Finish(bool succeeded) {
        if (*status == AsyncStatus::InProgress) {
            *status = succeeded ? AsyncStatus::Succeeded : AsyncStatus::Failed;
        }
    }

private:
    std::shared_ptr<AsyncStatus> status;
};

} // namespace Platform
