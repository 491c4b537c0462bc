#pragma once

#include <cstddef>
#include <memory>

#include "native/Queue.h"

namespace vorlane::native {

/// Memory that kernels on one queue can use. Copies share it.
class Buffer {
public:
    /// Recycled memory with undefined contents.
    static Buffer allocate(const Queue& queue, size_t length);

    /// A copy of the bytes, made without waiting for the queue.
    static Buffer with_bytes(const Queue& queue, const void* bytes, size_t length);

    /// Someone else's buffer, who must keep it alive.
    static Buffer borrow(const Queue& queue, const void* handle);

    /// Host memory, which kernels use where it lies if the device can reach it. Dropping the buffer waits for the
    /// queue, so that no kernel outlives the memory.
    static Buffer reading_host_memory(const Queue& queue, const void* bytes, size_t length);
    /// The same for memory that kernels write; `synchronize` makes their writes visible.
    static Buffer writing_host_memory(const Queue& queue, void* bytes, size_t length);

    void* handle() const { return memory_.get(); }
    size_t length() const { return length_; }

    /// Whether it starts where a texel may. Only memory of the host's can fail to.
    bool is_aligned_for_texels() const;

    /// Waits for the queue and brings the host's view of the memory up to date.
    void synchronize() const;

    /// Waits for the queue and copies the whole buffer out.
    void read(void* bytes) const;

    /// Fills the first `length` bytes from the start of another buffer, without waiting.
    void copy_from(const Buffer& source, size_t length) const;

private:
    Buffer(const Queue& queue, std::shared_ptr<void> memory, size_t length);

    const Queue* queue_;
    std::shared_ptr<void> memory_;
    size_t length_;
};

}  // namespace vorlane::native
