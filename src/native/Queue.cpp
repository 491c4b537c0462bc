/*
 * Gives each driver handle one lasting Queue, which reads its context, device and order mode once.
 * Commands then go through the Recycler, which can free spare blocks and call again. The spares
 * point to these Queue objects, so their addresses must stay fixed.
 */
#include "native/Queue.h"

#include <map>
#include <mutex>

#include "native/Errors.h"
#include "native/OpenCL.h"
#include "native/Recycler.h"

namespace vorlane::native {

const Queue& Queue::of(const void* handle) {
    if (!handle) throw DriverError("There is no command queue");
    static std::mutex mutex;
    // Never destroyed: the buffers in other static objects refer to their queues until the very end.
    static auto& queues = *new std::map<const void*, Queue>;
    const std::lock_guard lock(mutex);
    const auto known = queues.find(handle);
    // Built under the lock, so two threads with the same new handle share one object. Nothing is
    // stored if the constructor throws.
    return (known != queues.end() ? known : queues.emplace(handle, Queue(handle)).first)->second;
}

Queue::Queue(const void* handle) : handle_(const_cast<void*>(handle)) {
    check(clRetainCommandQueue(static_cast<cl_command_queue>(handle_)), "use the command queue");
    const auto queue = retained<cl::CommandQueue>(handle);
    const cl::Device device = queue.getInfo<CL_QUEUE_DEVICE>();
    cl_bool unified_memory = CL_FALSE;
    device.getInfo(CL_DEVICE_HOST_UNIFIED_MEMORY, &unified_memory);

    context_ = queue.getInfo<CL_QUEUE_CONTEXT>()();
    device_ = device();
    unified_memory_ = unified_memory;
    runs_on_cpu_ = device.getInfo<CL_DEVICE_TYPE>() & CL_DEVICE_TYPE_CPU;
    out_of_order_ = queue.getInfo<CL_QUEUE_PROPERTIES>() & CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE;
}

void Queue::commit(const char* action, const std::function<int()>& enqueue) const {
    const auto queue = retained<cl::CommandQueue>(handle_);
    // A host may hand over a queue that reorders its commands.
    const auto keep_order = [&] {
        if (out_of_order_) check(queue.enqueueBarrierWithWaitList(), "order its commands");
    };
    keep_order();
    // A second call follows if memory runs out, so enqueue must be repeatable.
    Recycler::instance().make_room_for(action, enqueue);
    // The barrier before holds the command back until earlier ones are done; this one holds back
    // whatever follows, a host's own commands included.
    keep_order();
    check(queue.flush(), action);
}

void Queue::finish() const { check(clFinish(static_cast<cl_command_queue>(handle_)), "finish its work"); }

}  // namespace vorlane::native
