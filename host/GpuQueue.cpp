/*
 * Sets up one OpenCL device with a context and a queue, and moves bytes to and from buffers. Each
 * object goes into a shared pointer with its own release function as soon as its status has been
 * checked, so when a later step throws, the earlier objects are still released.
 */
#include "host/GpuQueue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <CL/cl.h>

namespace vorlane::host {
namespace {

void check_cl(cl_int status, const std::string& what) {
    if (status != CL_SUCCESS) throw std::runtime_error("OpenCL cannot " + what + ": error " + std::to_string(status));
}

cl_device_id first_device() {
    cl_uint count = 0;
    // A failure here counts as having no platforms, so both cases end in the "no OpenCL device"
    // error below.
    if (clGetPlatformIDs(0, nullptr, &count) != CL_SUCCESS) count = 0;
    std::vector<cl_platform_id> platforms(count);
    if (count > 0) check_cl(clGetPlatformIDs(count, platforms.data(), nullptr), "list its platforms");

    // The type is the outer loop, so a GPU on a later platform wins over a CPU on the first.
    for (const cl_device_type type : {cl_device_type{CL_DEVICE_TYPE_GPU}, cl_device_type{CL_DEVICE_TYPE_ALL}}) {
        for (const cl_platform_id platform : platforms) {
            cl_device_id device = nullptr;
            if (clGetDeviceIDs(platform, type, 1, &device, nullptr) == CL_SUCCESS) return device;
        }
    }
    throw std::runtime_error("there is no OpenCL device");
}

}  // namespace

GpuQueue::GpuQueue() {
    const cl_device_id device = first_device();
    cl_int status = CL_SUCCESS;
    const cl_context context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
    check_cl(status, "make a context");
    context_.reset(context, clReleaseContext);
    // No properties are set, so the queue runs in order, and `download` reads a buffer after the
    // work enqueued here before it.
    const cl_command_queue queue = clCreateCommandQueue(context, device, 0, &status);
    check_cl(status, "make a queue");
    queue_.reset(queue, clReleaseCommandQueue);
}

GpuQueue::Buffer GpuQueue::upload(std::span<const std::byte> bytes) const {
    cl_int status = CL_SUCCESS;
    // OpenCL copies the bytes during the call, so the caller's memory may go afterwards. A size of
    // zero is an error.
    const cl_mem buffer = clCreateBuffer(static_cast<cl_context>(context_.get()), CL_MEM_COPY_HOST_PTR, bytes.size(),
                                         const_cast<std::byte*>(bytes.data()), &status);
    check_cl(status, "make a buffer");
    return {buffer, clReleaseMemObject};
}

void GpuQueue::download(const Buffer& buffer, std::span<std::byte> bytes) const {
    check_cl(clEnqueueReadBuffer(static_cast<cl_command_queue>(handle()), static_cast<cl_mem>(buffer.get()), CL_TRUE, 0,
                                 bytes.size(), bytes.data(), 0, nullptr, nullptr),
             "read a buffer");
}

void GpuQueue::finish() const { check_cl(clFinish(static_cast<cl_command_queue>(handle())), "finish its work"); }

// The first call makes the queue, so it throws without a device even if only the null road is
// wanted. After a failure the next call tries again.
std::array<const GpuQueue*, 2> roads() {
    // Never released: at exit the driver may have gone first.
    static const GpuQueue* const queue = new GpuQueue;
    return {nullptr, queue};
}

}  // namespace vorlane::host
