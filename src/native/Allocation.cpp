/*
 * Makes buffers in one of two ways. Requests under 2 MiB, and those of a queue that does not run
 * on a CPU, go straight to the driver. The others get pages mapped here, which the buffer uses in
 * place and which are freed once the driver destroys it.
 */
#include "native/Allocation.h"

#include <cstring>
#include <memory>

#include "native/HugePages.h"
#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

int create_buffer(const Queue& queue, cl_mem_flags flags, size_t length, const void* bytes, void*& memory) {
    cl_int status = CL_SUCCESS;
    memory = clCreateBuffer(static_cast<cl_context>(queue.context()), CL_MEM_READ_WRITE | flags, length,
                            const_cast<void*>(bytes), &status);
    return status;
}

}  // namespace

int allocate_memory(const Queue& queue, size_t length, const void* bytes, void*& memory) {
    if (!queue.runs_on_cpu() || length < kHugePage) {
        // OpenCL refuses the copy flag with a null pointer, so it is set only when there are
        // bytes.
        return create_buffer(queue, bytes ? CL_MEM_COPY_HOST_PTR : 0, length, bytes, memory);
    }

    // A CPU driver takes ordinary pages, and only at the first use. A lack of ours shows here and can be reported.
    auto pages = std::make_unique<HugePages>(length);
    if (!pages->address()) return CL_MEM_OBJECT_ALLOCATION_FAILURE;
    if (bytes) std::memcpy(pages->address(), bytes, length);
    // The pages are filled before this, as the buffer takes over their contents. If it fails,
    // `pages` still owns them and unmaps them.
    const int status = create_buffer(queue, CL_MEM_USE_HOST_PTR, length, pages->address(), memory);
    if (status != CL_SUCCESS) return status;
    const auto free_pages = [](cl_mem, void* owned) { delete static_cast<HugePages*>(owned); };
    return clSetMemObjectDestructorCallback(static_cast<cl_mem>(memory), free_pages, pages.release());
}

}  // namespace vorlane::native
