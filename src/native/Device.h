#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The GPU interface, with Metal's object model on top of OpenCL. Devices, queues and buffers cross it as the driver's
/// own handles, because hosts hand those over.
namespace vorlane::native {

/// The name under which users know the interface.
inline constexpr char kApiName[] = "OpenCL";

/// The GPUs of all platforms or, where there is none, any device, that are ready for use. The first is the default.
/// The first call of the process waits a little for a driver that is still setting itself up. May be empty.
std::vector<void*> copy_all_devices();

/// Tells the devices apart for the life of the process.
uint64_t registry_id(const void* device);

std::string device_name(const void* device);

/// A new queue that lives as long as the process, or null. All queues of a device share one context, which is made
/// only once the device is ready.
void* make_command_queue(const void* device);

}  // namespace vorlane::native
