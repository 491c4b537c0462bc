#include "native/Device.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "native/OpenCL.h"

namespace vorlane::native {
namespace {

// A driver that is still setting itself up for another thread of the process lists no device yet, or none that is
// ready; PoCL takes a tenth of a second or so.
constexpr auto kSettlingTime = std::chrono::seconds(2);
constexpr auto kSettlingStep = std::chrono::milliseconds(5);

/// A context copies the device's limits when it is made. PoCL, while it sets itself up for another thread, lists a
/// device before it knows the device's memory (and warns when asked for it then); a context made then can never hold a
/// buffer.
bool is_ready(cl_device_id device) {
    cl_ulong largest_buffer = 0;
    const cl_int status =
        clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof largest_buffer, &largest_buffer, nullptr);
    return status == CL_SUCCESS && largest_buffer > 0;
}

/// The devices that are ready.
std::vector<void*> devices_of_type(cl_device_type type) {
    std::vector<cl::Platform> platforms;
    if (cl::Platform::get(&platforms) != CL_SUCCESS) return {};
    std::vector<void*> handles;
    for (const cl::Platform& platform : platforms) {
        std::vector<cl::Device> devices;
        if (platform.getDevices(type, &devices) != CL_SUCCESS) continue;
        for (const cl::Device& device : devices) {
            if (is_ready(device())) handles.push_back(device());
        }
    }
    return handles;
}

/// Null while the device is not ready, or when the driver refuses; a later call tries again.
cl_context shared_context(cl_device_id device) {
    static std::map<cl_device_id, cl_context> contexts;
    const std::lock_guard lock(first_calls_mutex());
    const auto known = contexts.find(device);
    if (known != contexts.end()) return known->second;
    if (!is_ready(device)) return nullptr;
    cl_int status = CL_SUCCESS;
    const cl_context context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
    if (status != CL_SUCCESS || !context) return nullptr;
    return contexts.emplace(device, context).first->second;
}

}  // namespace

std::vector<void*> copy_all_devices() {
    const std::lock_guard lock(first_calls_mutex());
    // Only the first call waits, so that a host without any device pays for it once.
    static bool waited = false;
    const auto deadline = std::chrono::steady_clock::now() + (waited ? std::chrono::seconds(0) : kSettlingTime);
    waited = true;
    for (;;) {
        std::vector<void*> devices = devices_of_type(CL_DEVICE_TYPE_GPU);
        if (devices.empty()) devices = devices_of_type(CL_DEVICE_TYPE_ALL);
        if (!devices.empty() || std::chrono::steady_clock::now() >= deadline) return devices;
        std::this_thread::sleep_for(kSettlingStep);
    }
}

uint64_t registry_id(const void* device) { return reinterpret_cast<uintptr_t>(device); }

std::string device_name(const void* device) { return retained<cl::Device>(device).getInfo<CL_DEVICE_NAME>(); }

void* make_command_queue(const void* device) {
    const auto wrapper = retained<cl::Device>(device);
    const cl_context context = shared_context(wrapper());
    if (!context) return nullptr;
    cl_int status = CL_SUCCESS;
    const cl_command_queue queue = clCreateCommandQueue(context, wrapper(), 0, &status);
    return status == CL_SUCCESS ? queue : nullptr;
}

}  // namespace vorlane::native
