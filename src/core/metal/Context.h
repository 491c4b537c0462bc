#pragma once

#include "core/TextureHolder.h"
#include "native/Errors.h"
#include "native/Queue.h"

/// The back end of the compute interface, written against the object model of src/native/.
namespace vorlane::metal {

/// Holds the command queue that a command, a texture or a buffer was made for.
class Context {
public:
    explicit Context(const void* command_queue) : command_queue_(const_cast<void*>(command_queue)) {}

    void* get_command_queue() const { return command_queue_; }
    void* get_device() const { return queue().device(); }
    bool has_unified_memory() const { return queue().has_unified_memory(); }

    const native::Queue& queue() const { return native::Queue::of(command_queue_); }

private:
    void* command_queue_;
};

/// Runs work on a queue. The driver may allocate a texture only now, at its first use, and fail to.
template <class Work>
void run_on_gpu(const Work& work) {
    try {
        work();
    } catch (const native::OutOfMemory&) {
        throw texture::memory_exception();
    }
}

/// Runs work on a queue and returns its failure as a value.
template <class Work>
Error try_on_gpu(const Work& work) {
    try {
        work();
        return Error();
    } catch (const native::DriverError& error) {
        return Error(CommonError::EXCEPTION, error.what());
    }
}

}  // namespace vorlane::metal
