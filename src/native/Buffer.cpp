/*
 * Wraps OpenCL memory in a shared pointer whose deleter depends on where the memory came from: it
 * goes back to the recycler, is released, is left to its owner, or is released after the queue has
 * finished. Transfers are enqueued through the queue's `commit`. A buffer keeps only a pointer to
 * its queue, so the queue must outlive it and its copies.
 */
#include "native/Buffer.h"

#include <utility>

#include "native/Allocation.h"
#include "native/OpenCL.h"
#include "native/Recycler.h"

namespace vorlane::native {
namespace {

void release(void* memory) { clReleaseMemObject(static_cast<cl_mem>(memory)); }

std::shared_ptr<void> use_host_memory(const Queue& queue, cl_mem_flags access, const void* bytes, size_t length) {
    cl_mem memory = nullptr;
    Recycler::instance().make_room_for("use the host's memory", [&] {
        cl_int status = CL_SUCCESS;
        memory = clCreateBuffer(static_cast<cl_context>(queue.context()), access | CL_MEM_USE_HOST_PTR, length,
                                const_cast<void*>(bytes), &status);
        return status;
    });
    // The queue is drained before the release, because kernels already enqueued may still use the
    // host's bytes, which the caller is free to discard once the last copy of the buffer is gone.
    const auto finish_and_release = [&queue](void* used) {
        clFinish(static_cast<cl_command_queue>(queue.handle()));
        release(used);
    };
    return {memory, finish_and_release};
}

}  // namespace

Buffer::Buffer(const Queue& queue, std::shared_ptr<void> memory, size_t length)
    : queue_(&queue), memory_(std::move(memory)), length_(length) {}

Buffer Buffer::allocate(const Queue& queue, size_t length) {
    // The length goes back with the memory, and it is the same one that `take` was asked for.
    const auto recycle = [&queue, length](void* memory) { Recycler::instance().give_back(queue, memory, length); };
    return {queue, {Recycler::instance().take(queue, length), recycle}, length};
}

Buffer Buffer::with_bytes(const Queue& queue, const void* bytes, size_t length) {
    void* memory = nullptr;
    Recycler::instance().make_room_for("allocate memory",
                                       [&] { return allocate_memory(queue, length, bytes, memory); });
    // Unlike memory from `allocate`, this is released to the driver and not kept for reuse.
    return {queue, {memory, release}, length};
}

Buffer Buffer::borrow(const Queue& queue, const void* handle) {
    size_t length = 0;
    // Asking for the size also tests the handle: a refusal throws before a buffer exists. The
    // wrapper's own reference lasts only for this line, so the owner's count ends up unchanged.
    check(retained<cl::Buffer>(handle).getInfo(CL_MEM_SIZE, &length), "use the buffer");
    return {queue, {const_cast<void*>(handle), [](void*) {}}, length};
}

Buffer Buffer::reading_host_memory(const Queue& queue, const void* bytes, size_t length) {
    return {queue, use_host_memory(queue, CL_MEM_READ_ONLY, bytes, length), length};
}

Buffer Buffer::writing_host_memory(const Queue& queue, void* bytes, size_t length) {
    // Not write-only: bytes that no kernel touches must come back as they were.
    return {queue, use_host_memory(queue, CL_MEM_READ_WRITE, bytes, length), length};
}

bool Buffer::is_aligned_for_texels() const {
    // Memory that the driver allocated itself reports a null host pointer, which passes as
    // aligned. A texel is 16 bytes, so host memory at 0x1010 passes and at 0x1008 does not.
    const void* host_memory = retained<cl::Buffer>(handle()).getInfo<CL_MEM_HOST_PTR>();
    return reinterpret_cast<uintptr_t>(host_memory) % sizeof(cl_float4) == 0;
}

void Buffer::synchronize() const {
    const auto queue = retained<cl::CommandQueue>(queue_->handle());
    const auto buffer = retained<cl::Buffer>(handle());
    void* mapped = nullptr;
    queue_->commit("map a buffer", [&] {
        cl_int status = CL_SUCCESS;
        // The map does not block; its address is known at once, which lets the unmap be enqueued
        // right behind it. The host may rely on the bytes only after `finish` below.
        mapped = queue.enqueueMapBuffer(buffer, CL_FALSE, CL_MAP_READ, 0, length_, nullptr, nullptr, &status);
        return status;
    });
    queue_->commit("unmap a buffer", [&] { return queue.enqueueUnmapMemObject(buffer, mapped); });
    queue_->finish();
}

void Buffer::read(void* bytes) const {
    queue_->commit("read a buffer", [&] {
        // The blocking read returns once `bytes` is filled, so it must have room for `length_`
        // bytes.
        return retained<cl::CommandQueue>(queue_->handle())
            .enqueueReadBuffer(retained<cl::Buffer>(handle()), CL_TRUE, 0, length_, bytes);
    });
}

void Buffer::copy_from(const Buffer& source, size_t length) const {
    queue_->commit("copy a buffer", [&] {
        return retained<cl::CommandQueue>(queue_->handle())
            .enqueueCopyBuffer(retained<cl::Buffer>(source.handle()), retained<cl::Buffer>(handle()), 0, 0, length);
    });
}

}  // namespace vorlane::native
