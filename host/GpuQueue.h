#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace vorlane::host {

/// An OpenCL queue of the host's, in a context of its own on the first GPU or else on any device. Failures throw.
class GpuQueue {
public:
    /// A `cl_mem`.
    using Buffer = std::shared_ptr<void>;

    GpuQueue();

    /// The `cl_command_queue`.
    void* handle() const { return queue_.get(); }

    Buffer upload(std::span<const std::byte> bytes) const;
    void download(const Buffer& buffer, std::span<std::byte> bytes) const;

    /// Waits for all that has been enqueued.
    void finish() const;

private:
    std::shared_ptr<void> context_;
    std::shared_ptr<void> queue_;
};

/// The two roads of a frame: through main memory (null), and on a queue that lasts as long as the process.
std::array<const GpuQueue*, 2> roads();

}  // namespace vorlane::host
