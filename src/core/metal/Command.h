#pragma once

#include <atomic>

#include "core/metal/Context.h"

namespace vorlane::metal {

class Command : public Context {
public:
    Command(const void* command_queue, bool wait_until_completed)
        : Context(command_queue), wait_until_completed_(wait_until_completed) {}

    void enable_wait_completed(bool enable) { wait_until_completed_ = enable; }
    bool get_wait_completed() const { return wait_until_completed_; }

private:
    std::atomic<bool> wait_until_completed_;
};

}  // namespace vorlane::metal
