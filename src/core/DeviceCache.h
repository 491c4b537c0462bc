#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace vorlane {

namespace device {

/// All bits set for a null device.
uint64_t get_id(const void* device);
/// "unknown" for a null device.
std::string get_name(const void* device);
int get_type(const void* device);

/// The GPU interface, as messages to the user name it.
const char* get_api_name();

}  // namespace device

namespace impl {
class gpu_device_cache;
}

/// The devices and a pool of 16 command queues for each, for hosts that bring no queue. Reach it through `Singleton`.
/// What cannot be had is null; no call waits.
class gpu_device_cache {
public:
    gpu_device_cache();
    virtual ~gpu_device_cache() = default;

    virtual std::vector<void*> get_device_list() { return get_device_list(6); }
    /// Every device, whatever the kinds.
    virtual std::vector<void*> get_device_list(int kinds);

    virtual void* get_device(uint64_t registry_id);
    virtual void* get_default_device();

    /// A free queue, which is the caller's until it is returned.
    virtual void* get_command_queue(uint64_t registry_id);
    virtual void* get_default_command_queue();
    /// Ignores a queue from elsewhere.
    virtual void return_command_queue(const void* queue);

private:
    std::shared_ptr<impl::gpu_device_cache> impl_;
};

}  // namespace vorlane
