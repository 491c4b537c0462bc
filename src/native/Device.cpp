#include "native/Device.h"

#include <map>
#include <mutex>

#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

std::vector<void*> devices_of_type(cl_device_type type) {
    std::vector<cl::Platform> platforms;
    if (cl::Platform::get(&platforms) != CL_SUCCESS) return {};
    std::vector<void*> handles;
    for (const cl::Platform& platform : platforms) {
        std::vector<cl::Device> devices;
        if (platform.getDevices(type, &devices) != CL_SUCCESS) continue;
        for (const cl::Device& device : devices) handles.push_back(device());
    }
    return handles;
}

cl_context shared_context(cl_device_id device) {
    static std::mutex mutex;
    static std::map<cl_device_id, cl_context> contexts;
    const std::lock_guard lock(mutex);
    cl_context& context = contexts[device];
    if (!context) context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, nullptr);
    return context;
}

}  // namespace

std::vector<void*> copy_all_devices() {
    const std::vector<void*> gpus = devices_of_type(CL_DEVICE_TYPE_GPU);
    return gpus.empty() ? devices_of_type(CL_DEVICE_TYPE_ALL) : gpus;
}

uint64_t registry_id(const void* device) { return reinterpret_cast<uintptr_t>(device); }

std::string device_name(const void* device) { return retained<cl::Device>(device).getInfo<CL_DEVICE_NAME>(); }

void* make_command_queue(const void* device) {
    const auto wrapper = retained<cl::Device>(device);
    const cl_context context = shared_context(wrapper());
    return context ? clCreateCommandQueue(context, wrapper(), 0, nullptr) : nullptr;
}

}  // namespace vorlane::native
