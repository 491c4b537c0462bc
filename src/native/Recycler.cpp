#include "native/Recycler.h"

#include <algorithm>

#include "native/Allocation.h"
#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

// The stages of a frame need blocks of different lengths one after the other, so a steady frame draws on more memory
// than is ever in use at once. Beyond this multiple of the peak, spares are left over from other frame sizes.
constexpr size_t kPeaksKept = 2;
constexpr size_t kBytesAlwaysKept = size_t{256} << 20;

}  // namespace

Recycler& Recycler::instance() {
    // Never destroyed: static caches give their buffers back at exit, when the driver may already be gone.
    static Recycler& recycler = *new Recycler;
    return recycler;
}

void* Recycler::take(const Queue& queue, size_t length) {
    void* memory = take_spare(queue, length);
    if (memory) return memory;
    make_room_for("allocate memory", [&] { return allocate_memory(queue, length, nullptr, memory); });
    count_fresh(length);
    return memory;
}

void Recycler::give_back(const Queue& queue, void* memory, size_t length) {
    const std::lock_guard lock(mutex_);
    spares_.push_front({&queue, memory, length});
    spare_bytes_ += length;
    used_bytes_ -= length;
}

void Recycler::make_room_for(const char* action, const std::function<int()>& call) {
    cl_int status = call();
    if (means_out_of_memory(status)) {
        free_all_spares();
        status = call();
    }
    check(status, action);
}

size_t Recycler::spare_bytes() {
    const std::lock_guard lock(mutex_);
    return spare_bytes_;
}

void* Recycler::take_spare(const Queue& queue, size_t length) {
    const std::lock_guard lock(mutex_);
    const auto block = std::ranges::find_if(
        spares_, [&](const Block& spare) { return spare.queue == &queue && spare.length == length; });
    if (block == spares_.end()) return nullptr;
    void* memory = block->memory;
    spares_.erase(block);
    spare_bytes_ -= length;
    used_bytes_ += length;
    peak_used_bytes_ = std::max(peak_used_bytes_, used_bytes_);
    return memory;
}

void Recycler::count_fresh(size_t length) {
    const std::lock_guard lock(mutex_);
    used_bytes_ += length;
    peak_used_bytes_ = std::max(peak_used_bytes_, used_bytes_);
    const size_t limit = std::max(kBytesAlwaysKept, kPeaksKept * peak_used_bytes_);
    for (; !spares_.empty() && used_bytes_ + spare_bytes_ > limit; spares_.pop_back()) {
        clReleaseMemObject(static_cast<cl_mem>(spares_.back().memory));
        spare_bytes_ -= spares_.back().length;
    }
}

void Recycler::free_all_spares() {
    std::list<Block> spares;
    {
        const std::lock_guard lock(mutex_);
        spares.swap(spares_);
        spare_bytes_ = 0;
        peak_used_bytes_ = used_bytes_;
    }
    for (const Block& block : spares) {
        // The driver holds on to a block until the work on it is done.
        clFinish(static_cast<cl_command_queue>(block.queue->handle()));
        clReleaseMemObject(static_cast<cl_mem>(block.memory));
    }
}

}  // namespace vorlane::native
