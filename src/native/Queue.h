#pragma once

#include <functional>

namespace vorlane::native {

/// A command queue, ours or a host's. Its commands run in the order in which they were committed.
class Queue {
public:
    /// The queue behind a driver's handle. A queue is retained for good when first seen: caches are keyed by its
    /// address, which must never come to mean another queue. Throws for a null handle.
    static const Queue& of(const void* handle);

    void* handle() const { return handle_; }
    void* context() const { return context_; }
    void* device() const { return device_; }
    bool has_unified_memory() const { return unified_memory_; }
    bool runs_on_cpu() const { return runs_on_cpu_; }

    /// Calls `enqueue`, which puts one command on the queue and returns the driver's status, and starts that command
    /// without waiting for it. `action` names the command in an error.
    void commit(const char* action, const std::function<int()>& enqueue) const;

    /// Waits for all committed commands.
    void finish() const;

private:
    explicit Queue(const void* handle);

    void* handle_;
    void* context_;
    void* device_;
    bool unified_memory_;
    bool runs_on_cpu_;
    bool out_of_order_;
};

}  // namespace vorlane::native
