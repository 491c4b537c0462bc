/*
 * Answers queries about a device pointer through the native layer, and forwards the public cache
 * of devices and command queues call by call to a Metal implementation. That implementation sits
 * behind a shared pointer, so copies of the cache use the same object.
 */
#include "core/DeviceCache.h"

#include <limits>

#include "core/metal/DeviceCache.h"
#include "native/Device.h"

namespace vorlane {

uint64_t device::get_id(const void* device) {
    return device ? native::registry_id(device) : std::numeric_limits<uint64_t>::max();
}

std::string device::get_name(const void* device) { return device ? native::device_name(device) : "unknown"; }

int device::get_type(const void*) { return 2; }

const char* device::get_api_name() { return native::kApiName; }

// Completes the name that the header only declares, which keeps the Metal header out of it.
class impl::gpu_device_cache : public metal::gpu_device_cache {};

gpu_device_cache::gpu_device_cache() : impl_(std::make_shared<impl::gpu_device_cache>()) {}

std::vector<void*> gpu_device_cache::get_device_list(int kinds) { return impl_->get_device_list(kinds); }

void* gpu_device_cache::get_device(uint64_t registry_id) { return impl_->get_device(registry_id); }

void* gpu_device_cache::get_default_device() { return impl_->get_default_device(); }

void* gpu_device_cache::get_command_queue(uint64_t registry_id) { return impl_->get_command_queue(registry_id); }

void* gpu_device_cache::get_default_command_queue() { return impl_->get_default_command_queue(); }

void gpu_device_cache::return_command_queue(const void* queue) { impl_->return_command_queue(queue); }

}  // namespace vorlane
